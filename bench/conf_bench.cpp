/*
 * Compares building all configuration tables with merely reading and parsing the files of
 * res/conf, and checks that looking up an item's quality allocates nothing.
 */
#include <benchmark/benchmark.h>

#include <filesystem>

#include "conf/item.h"
#include "conf/registry.h"
#include "engine/io/files.h"
#include "limit.h"

namespace gb {
namespace {

struct ShippedFiles {
    // Must stay declared before `current`, which is built from it and is destroyed first.
    Files files{programFolder(), programFolder()};
    Current<Files> current{files};
};

/// Has no columns, so reading a table into it is parsing and nothing more.
struct Nothing {};
BOOST_DESCRIBE_STRUCT(Nothing, (), ())

/// The yardstick of `loadTables`, which may take twice as long.
void parseTables(benchmark::State& state) {
    for (auto _ : state) {
        for (const auto& file : std::filesystem::directory_iterator(programFolder() + "/res/conf")) {
            Nothing nothing;
            benchmark::DoNotOptimize(json::read(readFile(file.path()).value(), nothing));
        }
    }
}
BENCHMARK(parseTables)->Unit(benchmark::kMillisecond);

void loadTables(benchmark::State& state) {
    const ShippedFiles shipped;
    for (auto _ : state) ConfRegistry().makeAll();
}
BENCHMARK(loadTables)->Unit(benchmark::kMillisecond);

void lookUpItem(benchmark::State& state) {
    const ShippedFiles shipped;
    const ConfRegistry tables;
    // Fetched before the count starts, so that building this vector is not counted. The modulo in
    // the loop needs at least one id.
    const std::vector<int64_t> ids = tables.Item->getall().keys();
    size_t next = 0;
    const int64_t before = bench::allocations();
    for (auto _ : state)
        benchmark::DoNotOptimize(tables.Item->getItemQuality(static_cast<int>(ids[next++ % ids.size()])));
    // Read before the result is stored, because adding an entry to the counters can itself
    // allocate.
    const int64_t made = bench::allocations() - before;
    state.counters["allocations"] = double(made);
}
BENCHMARK(lookUpItem);

const bench::Limit limits[] = {
    bench::Limit::ratio("loadTables", "parseTables", 2),
    bench::Limit::counter("lookUpItem", "allocations", 0),
};

}  // namespace
}  // namespace gb
