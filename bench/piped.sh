#!/usr/bin/env bash
# Pipes a batch of generated VINs, each answered with y, through the release tarvik and reports
# its throughput, CPU time, write calls and peak memory; then one 1 GB word followed by a VIN,
# for the peak memory of a word far too long for a VIN. Usage: bench/piped.sh [count] (default
# 100000). The write calls are counted with strace, where it is installed.
set -euo pipefail
cd "$(dirname "$0")/.."
count=${1:-100000}

# Built as `make run` builds it, so that the build folder stays as quiet as the Makefile keeps it.
make --no-print-directory BUILD=build tarvik >/dev/null

input=$(mktemp)
output=$(mktemp)
report=$(mktemp)
trap 'rm -f "$input" "$output" "$report"' EXIT

# A fixed seed, so that every run pipes the same VINs: a mix of the four eras and some misses.
awk -v count="$count" 'BEGIN {
  srand(20261215)
  n = split("X14FK123456 1FTEF15Y5GNA12345 1FTEF14N9LKA12345 1FTHW26M3PKA12345 " \
            "1FA6P8CF5M5100001 1FTFW1ET5DFA00001 3FAHP0HA7AR000001 1FTEF15Y5GNA1234-", vins, " ")
  for (i = 1; i <= count; i++) print vins[int(rand() * n) + 1] "\ny"
  print "n"
}' >"$input"

/usr/bin/time -v ./build/console/tarvik <"$input" >/dev/null 2>"$report"

user=$(awk -F': ' '/User time/ {print $2}' "$report")
system=$(awk -F': ' '/System time/ {print $2}' "$report")
wall=$(awk -F': ' '/Elapsed \(wall clock\)/ {print $2}' "$report")
peak=$(awk -F': ' '/Maximum resident set size/ {print $2}' "$report")
awk -v count="$count" -v user="$user" -v sys="$system" -v wall="$wall" -v peak="$peak" 'BEGIN {
  n = split(wall, part, ":"); seconds = 0
  for (i = 1; i <= n; i++) seconds = seconds * 60 + part[i]
  printf "VINs:           %d\n", count
  printf "VINs per second: %.0f\n", count / seconds
  printf "user CPU:       %.2f s (%.2f us per VIN)\n", user, user * 1e6 / count
  printf "system CPU:     %.2f s (%.2f us per VIN)\n", sys, sys * 1e6 / count
  printf "CPU per VIN:    %.2f us user and system\n", (user + sys) * 1e6 / count
  printf "peak memory:    %.1f MB\n", peak / 1024
}'

if command -v strace >/dev/null; then
  strace -f -c -e trace=write -o "$report" ./build/console/tarvik <"$input" >/dev/null
  writes=$(awk '$NF == "write" {print $(NF - 1)}' "$report")
  awk -v count="$count" -v writes="${writes:-0}" 'BEGIN {
    printf "write calls:    %d (%.3f per VIN)\n", writes, writes / count
  }'
else
  echo "write calls:    not counted (strace is not installed)"
fi

# A word of 1 GB made on the fly, then a VIN that must still be decoded.
{
  head -c 1000000000 /dev/zero | tr '\0' A
  printf '\ny\nX14FK123456\nn\n'
} | /usr/bin/time -v ./build/console/tarvik >"$output" 2>"$report"
grep -q '^VIN: X14FK123456$' "$output" || { echo "the VIN after the word was not decoded" >&2; exit 1; }
peak=$(awk -F': ' '/Maximum resident set size/ {print $2}' "$report")
awk -v peak="$peak" 'BEGIN { printf "1 GB word:      %.1f MB peak memory\n", peak / 1024 }'
