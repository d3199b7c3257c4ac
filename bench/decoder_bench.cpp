/*
 * Google Benchmark cases for the decoder: building one, decoding five sample VINs, and looking one
 * code up while counting allocations.
 */
#include <benchmark/benchmark.h>

#include <string>

#include "allocations.h"
#include "vin_decoder.h"

namespace tarvik::bench {
namespace {

void constructDecoder(benchmark::State& state) {
  for (auto _ : state) {
    // Each iteration builds and destroys a whole decoder; handing its address to DoNotOptimize
    // keeps the construction from being dropped.
    const VinDecoder decoder;
    benchmark::DoNotOptimize(&decoder);
  }
}
BENCHMARK(constructDecoder)->Unit(benchmark::kMicrosecond);

const char* const kVins[] = {"X14FK123456", "1FTEF15Y5GNA12345", "1FTEF14N9LKA12345",
                             "1FA6P8CF5M5100001", "1FTEF15Y5GNA1234-"};

void decodeVin(benchmark::State& state) {
  const VinDecoder decoder;
  const std::string vin = kVins[state.range(0)];
  state.SetLabel(vin);
  for (auto _ : state) {
    VinInfo info = decoder.decodeVin(vin);
    benchmark::DoNotOptimize(info);
  }
}
// DenseRange(0, 4) passes indexes 0 to 4, one run for each entry of kVins; the first has 11
// characters and the rest 17.
BENCHMARK(decodeVin)->DenseRange(0, 4);

// A lookup is a presence test and a text read on a cut piece of the VIN; it must not allocate.
void lookupCode(benchmark::State& state) {
  const VinDecoder decoder;
  const std::string vin = "1FTFW1ET5DFA00001";
  // Zero-based characters 4 to 6 are the series piece that decodeVinNewer cuts, W1E for this VIN.
  const std::string_view series = std::string_view(vin).substr(4, 3);
  const std::size_t before = allocations();
  for (auto _ : state) {
    const bool present = decoder.seriesNewer.contains(series);
    benchmark::DoNotOptimize(present ? &decoder.seriesNewer.text(series) : nullptr);
  }
  // A total over all iterations of every operator new in the process, not only the decoder's.
  state.counters["allocations"] = static_cast<double>(allocations() - before);
}
BENCHMARK(lookupCode);

}  // namespace
}  // namespace tarvik::bench
