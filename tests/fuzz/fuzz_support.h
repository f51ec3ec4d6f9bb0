// Shared by the fuzz targets: a scratch folder, a failing check that libFuzzer
// records as a crash, and the whole game state as text for comparisons.
#pragma once

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "play/game.h"
#include "storage/score_list.h"

#define FUZZ_REQUIRE(condition, what)                                                 \
    do {                                                                              \
        if (!(condition)) {                                                           \
            std::fprintf(stderr, "%s:%d: %s\n  %s\n", __FILE__, __LINE__, #condition, \
                         std::string(what).c_str());                                  \
            std::abort();                                                             \
        }                                                                             \
    } while (false)

namespace quarvelo::fuzzing {

// One folder for the whole run, in memory when the machine offers it: every
// input is written to disk and read back, some also fsynced.
inline const std::filesystem::path& ScratchFolder()
{
    static const std::filesystem::path folder = [] {
        const std::filesystem::path base =
            std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : std::filesystem::temp_directory_path();
        std::string pattern = (base / "quarvelo-fuzz-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) {
            std::perror("mkdtemp");
            std::abort();
        }
        static const std::string made = pattern;
        std::atexit([] {
            std::error_code ec;
            std::filesystem::remove_all(made, ec);
        });
        return std::filesystem::path(pattern);
    }();
    return folder;
}

inline void WriteFile(const std::filesystem::path& path, const uint8_t* data, size_t size)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    FUZZ_REQUIRE(out.good(), "cannot write " + path.string());
}

inline std::vector<uint8_t> ReadFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Every field of the game and of its window models, one item a line, so
// that two states compare as strings and a difference reads plainly.
inline std::string Describe(const Game& g)
{
    std::ostringstream s;
    const auto label = [&s](const char* name, const Label& l) {
        s << name << " \"" << l.Caption << "\" " << l.Left << ',' << l.Top << " size " << l.PointSize
          << " bold " << l.Bold << " italic " << l.Italic << " visible " << l.Visible << " colour "
          << l.Color.Red << ',' << l.Color.Green << ',' << l.Color.Blue << '\n';
    };
    for (int n = 1; n <= kCellCount; ++n)
        s << "cell " << n << ' ' << g.board[n].Left << ',' << g.board[n].Top << " = " << g.board[n].Value
          << '\n';
    s << "ConflictFlag " << g.ConflictFlag << "\nRunePoolNext";
    for (int k = 1; k <= 6; ++k) s << ' ' << g.RunePoolNext[static_cast<std::size_t>(k)];
    s << "\nNeutralPoolNext " << g.NeutralPoolNext << "\nMarkPoolNext " << g.MarkPoolNext
      << "\nOverlayPoolNext " << g.OverlayPoolNext << "\nCurrentCell " << g.CurrentCell << "\nFreeCells";
    for (const int32_t cell : g.FreeCells) s << ' ' << cell;
    s << "\nFreeCellCount " << g.FreeCellCount << "\nNeutralCount " << g.NeutralCount << "\nGameActive "
      << g.GameActive << "\nGameOver " << g.GameOver << "\nUndo " << g.UndoValue << ' ' << g.UndoCell << ' '
      << g.UndoArmed << ' ' << g.UndoRemaining << "\nClock " << g.ClockMinutes << ':' << g.ClockSeconds
      << "\nDifficulty " << g.Difficulty << "\nSolutionCount " << g.SolutionCount << "\nMysteryCell "
      << g.MysteryCell << "\nUnsavedChanges " << g.UnsavedChanges << "\nGeneratorAttempts "
      << g.GeneratorAttempts << '\n';
    for (std::size_t slot = 1; slot < g.Scores.size(); ++slot) {
        s << "score " << slot;
        for (const uint8_t b : EncodeScoreRecord(g.Scores[slot])) s << ' ' << int{b};
        s << '\n';
    }
    for (int p = 1; p <= kPictureCount; ++p) {
        const Picture& pic = g.Window.Images[static_cast<std::size_t>(p)];
        s << "Image" << p << ' ' << pic.Left << ',' << pic.Top << ' ' << pic.Visible << '\n';
    }
    label("Label1", g.Window.Label1);
    label("Label10", g.Window.Label10);
    label("Label11", g.Window.Label11);
    label("Panel2", g.Window.Panel2);
    s << "Button3 \"" << g.Window.Button3.Caption << "\" " << g.Window.Button3.Visible << "\nTimer1 "
      << g.Window.Timer1Enabled << '\n';
    for (const std::string& line : g.Form3.Lines) s << "Form3 line \"" << line << "\"\n";
    s << "Form3 entry " << g.Form3.EntryVisible << " \"" << g.Form3.Edit1 << "\"\nForm4 "
      << g.Form4.SelectedRadio << "\nProgramDirectory " << g.ProgramDirectory << "\nLastSaveName "
      << g.LastSaveName << '\n';
    return s.str();
}

// The first differing line of two descriptions, for the failure message.
inline std::string FirstDifference(const std::string& before, const std::string& after)
{
    std::istringstream a(before), b(after);
    std::string la, lb;
    while (true) {
        const bool ha = static_cast<bool>(std::getline(a, la));
        const bool hb = static_cast<bool>(std::getline(b, lb));
        if (!ha && !hb) return "no difference";
        if (la != lb || ha != hb) return std::string("before: ").append(la).append("\n  after:  ").append(lb);
    }
}

}  // namespace quarvelo::fuzzing
