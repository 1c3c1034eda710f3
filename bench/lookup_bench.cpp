// medref find over the whole reference: the search alone, and the search with
// its output written as find prints it. The goal is well under 1 ms a query.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "lookup/find.h"
#include "lookup/lookup.h"
#include "lookup/text_writer.h"

namespace medref::lookup {
namespace {

// An abbreviation, a brand, two words, a letter in nearly every line, and a
// word in none.
const std::vector<std::string> Queries[] = {
    {"prn"}, {"lanoxin"}, {"blood", "pressure"}, {"a"}, {"xylophone"}};

void findOnly(benchmark::State& state) {
    const ReferenceIndex index;
    const Query query = *makeQuery(Queries[static_cast<std::size_t>(state.range(0))]);
    for (auto _ : state) {
        std::vector<Hit> hits = findEntries(index, query);
        benchmark::DoNotOptimize(hits.data());
    }
    state.SetLabel(query.phrase);
}
BENCHMARK(findOnly)->DenseRange(0, 4)->Unit(benchmark::kMicrosecond);

// The whole command as the program runs it, index made on first use.
void findCommand(benchmark::State& state) {
    const std::vector<std::string>& words = Queries[static_cast<std::size_t>(state.range(0))];
    std::vector<std::string_view> arguments{"find"};
    arguments.insert(arguments.end(), words.begin(), words.end());
    for (auto _ : state) {
        LookupOutcome outcome = runLookup(arguments, {});
        benchmark::DoNotOptimize(outcome.out.data());
    }
}
BENCHMARK(findCommand)->DenseRange(0, 4)->Unit(benchmark::kMicrosecond);

// Building the index, which every `medref find` process does once.
void buildIndex(benchmark::State& state) {
    for (auto _ : state) {
        ReferenceIndex index;
        benchmark::DoNotOptimize(index.rows().data());
    }
}
BENCHMARK(buildIndex)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace medref::lookup
