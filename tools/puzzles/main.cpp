// quarvelo-puzzles: the game's solution counter and generator on the command
// line, for puzzles in bulk and for checking the counter from outside.
#include <cerrno>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/game.h"
#include "game/game_internal.h"
#include "game/random.h"
#include "game/search_display.h"

namespace {

using quarvelo::Game;

constexpr const char* kUsage =
    "usage: quarvelo-puzzles count\n"
    "           reads boards from standard input, one per line: 36 values 0..8\n"
    "           in cell order; prints the verdict and the solution count\n"
    "       quarvelo-puzzles generate --difficulty D --count N [--seed S]\n"
    "           prints N puzzles of difficulty D (1, 2 or 3): 36 cell values,\n"
    "           the solution count, the mystery cell and the attempts\n"
    "status: 0 done, 1 a line that is no board, 2 bad arguments, 3 output lost\n";

int Usage()
{
    std::cerr << kUsage;
    return 2;
}

// A whole number of decimal digits only, at most `high`.
std::optional<uint64_t> ParseNumber(std::string_view text, uint64_t high)
{
    // No sign, no blanks: from_chars takes neither for an unsigned number.
    uint64_t value = 0;
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc{} || stop != end || value > high) return std::nullopt;
    return value;
}

// Input as a message may show it: printable ASCII as it is, every other byte
// as \xHH, so that no control sequence reaches the terminal, and cut short.
std::string Quoted(std::string_view text)
{
    constexpr std::size_t kShown = 40;
    std::string quoted = "\"";
    for (const char c : text.substr(0, kShown)) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte == '"' || byte == '\\') {
            quoted += '\\';
            quoted += c;
        } else if (byte >= 0x20 && byte < 0x7F) {
            quoted += c;
        } else {
            char hex[5];
            std::snprintf(hex, sizeof hex, "\\x%02x", byte);
            quoted += hex;
        }
    }
    quoted += '"';
    if (text.size() > kShown) quoted += "... (" + std::to_string(text.size()) + " bytes)";
    return quoted;
}

// A write that did not reach standard output ends the tool: the puzzles
// would be lost, and nothing else would stop it on a closed pipe.
bool OutputFailed()
{
    return !std::cout || std::ferror(stdout) != 0;
}

int ReportOutputFailure()
{
    const int err = errno;
    std::cerr << "quarvelo-puzzles: cannot write the output: " << std::strerror(err) << '\n';
    return 3;
}

// Everything written so far must have arrived.
int Finish(int status)
{
    std::cout.flush();
    if (std::fflush(stdout) != 0 || OutputFailed()) return ReportOutputFailure();
    return status;
}

// The 36 values of one line, or the reason it is not a board.
std::optional<std::string> ParseBoard(std::string_view line, std::array<int32_t, 36>& values)
{
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    std::size_t found = 0;
    std::size_t i = 0;
    while (i < line.size()) {
        if (line[i] == ' ' || line[i] == '\t') {
            ++i;
            continue;
        }
        std::size_t end = i;
        while (end < line.size() && line[end] != ' ' && line[end] != '\t') ++end;
        const std::string_view token = line.substr(i, end - i);
        const std::optional<uint64_t> v = ParseNumber(token, 8);
        if (!v) return Quoted(token) + " is not a cell value from 0 to 8";
        if (found == 36) return std::string("more than 36 values");
        values[found++] = static_cast<int32_t>(*v);
        i = end;
    }
    if (found != 36) return "36 values expected, found " + std::to_string(found);
    return std::nullopt;
}

int Count()
{
    quarvelo::SeededRandom random(1);  // the searches draw nothing
    quarvelo::SilentDialogs dialogs;
    bool anyBad = false;
    std::string line;
    std::array<int32_t, 36> values{};
    for (long lineNo = 1; std::getline(std::cin, line); ++lineNo) {
        if (const auto error = ParseBoard(line, values)) {
            std::cerr << "quarvelo-puzzles: line " << lineNo << ": " << *error << '\n';
            anyBad = true;
            continue;
        }
        Game game(random, dialogs);
        for (int n = 1; n <= 36; ++n) StateOf(game).Cells[n].Value = values[static_cast<std::size_t>(n - 1)];
        const bool possible = game.CheckSolvability();
        const int32_t solutions = game.CountSolutions();
        std::cout << quarvelo::German(possible ? quarvelo::TextId::Possible : quarvelo::TextId::Impossible)
                  << ' ' << solutions << '\n';
        if (OutputFailed()) return ReportOutputFailure();
    }
    return Finish(anyBad ? 1 : 0);
}

int Generate(const std::vector<std::string_view>& args)
{
    std::optional<uint64_t> difficulty, count, seed;
    for (std::size_t i = 0; i < args.size(); i += 2) {
        if (i + 1 >= args.size()) return Usage();
        std::optional<uint64_t>* target = args[i] == "--difficulty" ? &difficulty
                                          : args[i] == "--count"    ? &count
                                          : args[i] == "--seed"     ? &seed
                                                                    : nullptr;
        if (target == nullptr || target->has_value()) return Usage();
        const uint64_t high = target == &difficulty ? 3 : target == &count ? 1'000'000'000 : UINT64_MAX;
        *target = ParseNumber(args[i + 1], high);
        if (!target->has_value()) return Usage();
    }
    if (!difficulty || *difficulty < 1 || !count) return Usage();

    quarvelo::SeededRandom random(seed ? *seed : quarvelo::SeededRandom::SeedFromTime());
    quarvelo::SilentDialogs dialogs;
    Game game(random, dialogs);
    StateOf(game).Difficulty = static_cast<int32_t>(*difficulty);
    for (uint64_t i = 0; i < *count; ++i) {
        game.GeneratePuzzle();
        for (int n = 1; n <= 36; ++n) std::cout << StateOf(game).Cells[n].Value << ' ';
        std::cout << StateOf(game).SolutionCount << ' ' << StateOf(game).MysteryCell << ' '
                  << StateOf(game).GeneratorAttempts << '\n';
        if (OutputFailed()) return ReportOutputFailure();
    }
    return Finish(0);
}

}  // namespace

int main(int argc, char** argv)
{
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h")) {
        std::cout << kUsage;
        return Finish(0);
    }
    if (args.size() == 1 && args[0] == "count") return Count();
    if (!args.empty() && args[0] == "generate") return Generate({args.begin() + 1, args.end()});
    return Usage();
}
