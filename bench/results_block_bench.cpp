/*
 * Times printResults alone: the VIN is decoded once, before the loop, and the stream writes into a
 * buffer that discards everything.
 */
#include <benchmark/benchmark.h>

#include <ostream>
#include <streambuf>

#include "results_block.h"
#include "vin_decoder.h"

namespace tarvik::bench {
namespace {

// Takes every byte and keeps none.
class NullBuffer : public std::streambuf {
 protected:
  // With no put area every byte reaches overflow, and eof is turned into a success, so a flush
  // never fails.
  int_type overflow(int_type c) override { return traits_type::not_eof(c); }
  std::streamsize xsputn(const char*, std::streamsize count) override { return count; }
};

void printResultsBlock(benchmark::State& state) {
  const VinDecoder decoder;
  const VinInfo info = decoder.decodeVin("1FA6P8CF5M5100001");
  NullBuffer sink;
  std::ostream out(&sink);
  for (auto _ : state) {
    printResults(info, out);
  }
}
BENCHMARK(printResultsBlock);

}  // namespace
}  // namespace tarvik::bench
