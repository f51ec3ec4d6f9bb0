// Where "Score.dat" and the automatic save are kept.
#pragma once

#include <QString>
#include <filesystem>

namespace quarvelo::ui {

// A build run from its own folder keeps its files beside the program, as it
// always did. An installed program does not: its folder may not be
// writable, and even where it is (an installation in the home folder, or
// one made by root) a bin folder is no place for a list of best times.
// Installed means a menu entry lies in the share folder beside it.
bool KeepsFilesBesideProgram(const QString& programDirectory);

// The program's directory when `besideProgram`, otherwise the user's data
// folder (~/.local/share/quarvelo), created if missing. A folder that
// cannot be created is still returned: saving there then fails the way a
// read-only program folder would.
std::filesystem::path DataFolder(const QString& programDirectory, bool besideProgram);

}  // namespace quarvelo::ui
