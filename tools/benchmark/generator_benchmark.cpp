// Generating "Schwer" puzzles with the real search and with the reference
// search, seed for seed, and the searches' allocations.
//
// Each generation is timed on its own, in CPU time of the thread (manual
// time), so the counters give the median and the 99th percentile of single
// generations, the delay a player feels on one click. Both generators run the
// same seeds and so build the same puzzles; the summary checks that and
// prints the speed-ups.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <optional>
#include <string>
#include <vector>

#include "game/game.h"
#include "game/game_internal.h"
#include "game/random.h"
#include "reference/literal_search.h"
#include "search/free_cell_search.h"
#include "support/counting_allocator.h"

namespace {

using quarvelo::Game;

int64_t generations = 1000;  // seeds 1..generations, for both generators

struct Run {
    std::vector<double> micros;  // one per seed
    std::vector<int32_t> counts;
    std::vector<int32_t> attempts;
};
Run realRun, literalRun;

// CPU time of this thread: other processes on the machine do not count.
double ThreadSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

double Percentile(std::vector<double> v, double q)
{
    std::sort(v.begin(), v.end());
    const auto i = static_cast<std::size_t>(std::lround(q * static_cast<double>(v.size() - 1)));
    return v[i];
}

template <void (*Generate)(Game&)>
void GenerateHard(benchmark::State& state, Run& run)
{
    run = Run{};
    quarvelo::SilentDialogs dialogs;
    uint64_t seed = 0;
    for (auto _ : state) {
        quarvelo::SeededRandom random(++seed);
        Game game(random, dialogs);
        StateOf(game).Difficulty = 3;
        const double start = ThreadSeconds();
        Generate(game);
        const double seconds = ThreadSeconds() - start;
        state.SetIterationTime(seconds);
        run.micros.push_back(seconds * 1e6);
        run.counts.push_back(StateOf(game).SolutionCount);
        run.attempts.push_back(StateOf(game).GeneratorAttempts);
    }
    state.counters["median_us"] = Percentile(run.micros, 0.5);
    state.counters["p99_us"] = Percentile(run.micros, 0.99);
    state.counters["max_us"] = Percentile(run.micros, 1.0);
    double attempts = 0;
    for (int32_t a : run.attempts) attempts += a;
    state.counters["attempts_mean"] = attempts / static_cast<double>(run.attempts.size());
}

void RealGenerator(Game& game)
{
    game.GeneratePuzzle();
}
void LiteralGenerator(Game& game)
{
    quarvelo::reference::GeneratePuzzle(game);
}

void BM_SchwerReal(benchmark::State& state)
{
    GenerateHard<RealGenerator>(state, realRun);
}
void BM_SchwerLiteral(benchmark::State& state)
{
    GenerateHard<LiteralGenerator>(state, literalRun);
}

// The count and the first-completion search on fresh puzzles of every
// difficulty: time per search and operator new calls per search.
void BM_SearchAllocations(benchmark::State& state)
{
    quarvelo::SilentDialogs dialogs;
    std::vector<quarvelo::Board> boards;
    for (int32_t d = 1; d <= 3; ++d) {
        for (uint64_t seed = 1; seed <= 20; ++seed) {
            quarvelo::SeededRandom random(seed);
            Game game(random, dialogs);
            StateOf(game).Difficulty = d;
            game.GeneratePuzzle();
            boards.push_back(StateOf(game).Cells);
        }
    }
    long calls = 0;
    long searches = 0;
    std::size_t i = 0;
    for (auto _ : state) {
        quarvelo::Board board = boards[i++ % boards.size()];
        const long before = quarvelo::testing_support::Allocations();
        const quarvelo::SearchList list = quarvelo::BuildSearchList(board);
        benchmark::DoNotOptimize(quarvelo::CountCompletions(board, list));
        benchmark::DoNotOptimize(quarvelo::FindFirstCompletion(board, list));
        calls += quarvelo::testing_support::Allocations() - before;
        ++searches;
    }
    state.counters["allocations_per_search"] = static_cast<double>(calls) / static_cast<double>(2 * searches);
}

}  // namespace

int main(int argc, char** argv)
{
    // --generations=N: seeds per generator (a small number for a smoke run).
    std::vector<char*> rest;
    for (int i = 0; i < argc; ++i) {
        if (std::strncmp(argv[i], "--generations=", 14) == 0)
            generations = std::max(1L, std::atol(argv[i] + 14));
        else
            rest.push_back(argv[i]);
    }
    int restCount = static_cast<int>(rest.size());
    benchmark::RegisterBenchmark("Schwer/real", BM_SchwerReal)
        ->Iterations(generations)
        ->UseManualTime()
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("Schwer/literal", BM_SchwerLiteral)
        ->Iterations(generations)
        ->UseManualTime()
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("Search/allocations", BM_SearchAllocations)->Unit(benchmark::kMicrosecond);

    benchmark::Initialize(&restCount, rest.data());
    if (benchmark::ReportUnrecognizedArguments(restCount, rest.data())) return 2;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    if (realRun.micros.empty() || literalRun.micros.empty()) return 0;
    if (realRun.counts != literalRun.counts || realRun.attempts != literalRun.attempts) {
        std::fprintf(stderr, "real and literal generators built different puzzles\n");
        return 1;
    }
    const double medianReal = Percentile(realRun.micros, 0.5);
    const double medianLiteral = Percentile(literalRun.micros, 0.5);
    const double p99Real = Percentile(realRun.micros, 0.99);
    const double p99Literal = Percentile(literalRun.micros, 0.99);
    std::printf("\n\"Schwer\" over %zu seeds, same puzzles from both generators\n", realRun.micros.size());
    std::printf("  median: real %9.1f us   literal %9.1f us   speed-up %5.1fx\n", medianReal, medianLiteral,
                medianLiteral / medianReal);
    std::printf("  p99:    real %9.1f us   literal %9.1f us   speed-up %5.1fx\n", p99Real, p99Literal,
                p99Literal / p99Real);
    return 0;
}
