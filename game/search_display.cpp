/*
 * Puts a search's result into the window model in German and clears the search's writes from the
 * board.
 */
#include "game/search_display.h"

#include "game/texts.h"

namespace quarvelo {

void ShowVerdict(MainWindowModel& window, bool completionFound)
{
    window.Label10.Color = completionFound ? kDarkGreen : kRed;
    window.Label10.Caption = German(completionFound ? TextId::Possible : TextId::Impossible);
}

void ShowCount(MainWindowModel& window, int32_t count)
{
    window.Panel2.Color = count == 0 ? kRed : kDarkGreen;
    window.Panel2.Caption = German(Text(
        count == kSolutionCap ? TextId::SolutionsOpenCapped : TextId::SolutionsOpen, {NumberArg(count)}));
}

void RestoreSearchedCells(Board& board, const SearchList& list)
{
    for (int p = 0; p < list.N; ++p) board[list.CellNo[static_cast<std::size_t>(p)]].Value = Empty;
    // Has to follow the loop, which empties this cell too when it is listed; 0 means no position
    // was remembered.
    if (list.RememberedCurrent != 0) board[list.RememberedCurrent].Value = Current;
}

}  // namespace quarvelo
