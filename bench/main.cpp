/*
 * Runs the registered benchmarks or, when called with the new-start option, a single measurement
 * of a game started on a given home.
 */
#include "bench/whole_game_bench.hpp"
#include "engine/core/strings.hpp"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <exception>
#include <string_view>

int main(int argc, char** argv) {
    // Handled before the benchmark library sees the arguments, since it would reject these as
    // unrecognized.
    if (argc == 5 && std::string_view(argv[1]) == kelmora::NEW_START_OPTION) {
        const auto seed = kelmora::ParseNumber<uint64_t>(argv[3]);
        const auto now = kelmora::ParseNumber<int64_t>(argv[4]);
        if (!seed || !now) {
            std::fprintf(stderr, "Usage: kelmora-bench %s HOME SEED UNIX_SECONDS\n", kelmora::NEW_START_OPTION);
            return 2;
        }
        try {
            return kelmora::MeasureNewStart(argv[2], *seed, *now);
        } catch (const std::exception& error) {
            // Goes to standard error, as the parent process reads the figures from standard
            // output.
            std::fprintf(stderr, "%s\n", error.what());
            return 1;
        }
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
