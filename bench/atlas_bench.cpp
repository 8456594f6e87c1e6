// The place atlas: its first load (the file read, every name folded and sorted), and one query
// after it, as the user types.
#include <benchmark/benchmark.h>

#include <array>

#include "chart/atlas.h"
#include "chart/atlas_location.h"

namespace {

using namespace kalvero::chart;

void BM_AtlasFirstLoad(benchmark::State& state) {
    for (auto _ : state) {
        const Atlas atlas(DefaultAtlasPath());
        benchmark::DoNotOptimize(atlas.size());
    }
}
BENCHMARK(BM_AtlasFirstLoad)->Unit(benchmark::kMillisecond);

void BM_AtlasQuery(benchmark::State& state) {
    const Atlas atlas(DefaultAtlasPath());
    // A short prefix with thousands of matches, a whole name, a narrowed one, an accented one.
    const std::array<const char*, 4> queries = {"Sa", "London", "Paris, Texas", "Zürich"};
    std::size_t next = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(atlas.Search(queries[next], 10));
        next = (next + 1) % queries.size();
    }
}
BENCHMARK(BM_AtlasQuery)->Unit(benchmark::kMicrosecond);

}  // namespace
