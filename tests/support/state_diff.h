// The first field in which two game states differ, so that a failed
// comparison of whole states reads like a short diff.
#pragma once

#include <sstream>
#include <string>

#include "game/game_state.h"

namespace quarvelo::testing_support {

namespace detail {

// Each overload writes one side of a mismatch, and FirstDifference picks among them by the field's
// type: the plain functions win for pictures, labels, buttons and score records, the template
// takes the rest. The call there is qualified, so a new overload is found only if it is declared
// above FirstDifference.
inline std::string Text(const Picture& p)
{
    std::ostringstream s;
    s << (p.Visible ? "shown" : "hidden") << " at " << p.Left << ',' << p.Top << " cell " << p.Cell;
    return s.str();
}

inline std::string Text(const Label& l)
{
    std::ostringstream s;
    s << '[' << l.Caption << "] at " << l.Left << ',' << l.Top << " size " << l.PointSize
      << (l.Bold ? " bold" : "") << (l.Italic ? " italic" : "") << (l.Visible ? " shown" : " hidden")
      << " colour " << l.Color.Red << '/' << l.Color.Green << '/' << l.Color.Blue;
    return s.str();
}

inline std::string Text(const Button& b)
{
    return '[' + b.Caption + (b.Visible ? "] shown" : "] hidden");
}

inline std::string Text(const ScoreRecord& r)
{
    std::ostringstream s;
    // The braces make the length an int, so a character-sized type still prints as a number. Only
    // length and time are written: records that differ elsewhere are reported with the same text
    // on both sides.
    s << "name length " << int{r.NameLength} << " time " << r.Minutes << ':' << r.Seconds;
    return s.str();
}

// Needs a stream operator for T, so a field type without one does not compile until it has its own
// overload. A bool prints as 0 or 1.
template <typename T>
std::string Text(const T& value)
{
    std::ostringstream s;
    s << value;
    return s.str();
}

}  // namespace detail

// The first field in which the two states differ; "" when they are equal.
inline std::string FirstDifference(const GameState& a, const GameState& b)
{
    std::string found;
    // The first mismatch fills found, and later calls then skip the comparison, so the order of
    // the calls below decides which field is named. With cell 5 holding 3 in a and 0 in b, the
    // result is "cell 5: 3 vs 0".
    auto check = [&found](const std::string& name, const auto& x, const auto& y) {
        if (found.empty() && !(x == y)) found = name + ": " + detail::Text(x) + " vs " + detail::Text(y);
    };
    for (int n = 1; n <= kCellCount; ++n)
        check("cell " + std::to_string(n), a.Cells[n].Value, b.Cells[n].Value);
    check("ConflictFlag", a.ConflictFlag, b.ConflictFlag);
    check("CurrentCell", a.CurrentCell, b.CurrentCell);
    check("FreeCellCount", a.FreeCellCount, b.FreeCellCount);
    // Slot 0 is passed over; a difference there could only show in the fallback at the end.
    for (std::size_t i = 1; i < a.FreeCells.size(); ++i)
        check("FreeCells[" + std::to_string(i) + "]", a.FreeCells[i], b.FreeCells[i]);
    check("NeutralCount", a.NeutralCount, b.NeutralCount);
    check("GameActive", a.GameActive, b.GameActive);
    check("GameOver", a.GameOver, b.GameOver);
    check("UndoValue", a.UndoValue, b.UndoValue);
    check("UndoCell", a.UndoCell, b.UndoCell);
    check("UndoArmed", a.UndoArmed, b.UndoArmed);
    check("UndoRemaining", a.UndoRemaining, b.UndoRemaining);
    check("ClockMinutes", a.ClockMinutes, b.ClockMinutes);
    check("ClockSeconds", a.ClockSeconds, b.ClockSeconds);
    check("Difficulty", a.Difficulty, b.Difficulty);
    check("SolutionCount", a.SolutionCount, b.SolutionCount);
    check("MysteryCell", a.MysteryCell, b.MysteryCell);
    check("UnsavedChanges", a.UnsavedChanges, b.UnsavedChanges);
    check("GeneratorAttempts", a.GeneratorAttempts, b.GeneratorAttempts);
    for (std::size_t i = 1; i < a.Scores.size(); ++i)
        check("Scores[" + std::to_string(i) + "]", a.Scores[i], b.Scores[i]);
    const PictureTable& p = a.Window.Pictures;
    const PictureTable& q = b.Window.Pictures;
    // Cursors come before the pictures: when both differ, the report names the pool and not one of
    // its images.
    for (int r = 1; r <= 6; ++r)
        check("RunePoolNext[" + std::to_string(r) + "]", p.RunePoolNext[r], q.RunePoolNext[r]);
    check("NeutralPoolNext", p.NeutralPoolNext, q.NeutralPoolNext);
    check("MarkPoolNext", p.MarkPoolNext, q.MarkPoolNext);
    check("OverlayPoolNext", p.OverlayPoolNext, q.OverlayPoolNext);
    for (int n = 1; n <= kPictureCount; ++n) check("Image" + std::to_string(n), p[n], q[n]);
    check("Label1", a.Window.Label1, b.Window.Label1);
    check("Label10", a.Window.Label10, b.Window.Label10);
    check("Label11", a.Window.Label11, b.Window.Label11);
    check("Panel2", a.Window.Panel2, b.Window.Panel2);
    check("Button3", a.Window.Button3, b.Window.Button3);
    check("Timer1Enabled", a.Window.Timer1Enabled, b.Window.Timer1Enabled);
    for (std::size_t i = 0; i < a.Form3.Lines.size(); ++i)
        check("Form3 line " + std::to_string(i + 1), a.Form3.Lines[i], b.Form3.Lines[i]);
    check("Form3.EntryVisible", a.Form3.EntryVisible, b.Form3.EntryVisible);
    check("Form3.Edit1", a.Form3.Edit1, b.Form3.Edit1);
    check("Form4.SelectedRadio", a.Form4.SelectedRadio, b.Form4.SelectedRadio);
    check("LastSaveName", a.LastSaveName, b.LastSaveName);
    // Catches what == on the whole state sees and the calls above do not, such as a field added
    // later, so that SameState never fails with an empty description.
    if (found.empty() && !(a == b)) found = "a field the comparison above does not list";
    return found;
}

}  // namespace quarvelo::testing_support
