// The open and save dialogs as a player meets them on a desktop without a
// dialog of its own: Qt's dialog, in German, wide enough for its columns.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QScrollBar>
#include <QTreeView>
#include <set>

#include "app/tform1.h"
#include "game/game_internal.h"
#include "support/scripted_ports.h"
#include "widget_helpers.h"

namespace quarvelo::ui {
namespace {

using testing::TempFolder;
using testing::WhenModalOpens;
using testing::WriteSavedGame;
using testing_support::ScriptedRandom;

// Waits until the dialog's file list shows `rows` entries with their dates.
bool WaitForListing(QTreeView* view, int rows)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 5000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        const QAbstractItemModel* model = view->model();
        const QModelIndex root = view->rootIndex();
        if (model->rowCount(root) != rows) continue;
        bool dated = true;
        for (int row = 0; row < rows; ++row)
            dated = dated && !model->index(row, 3, root).data().toString().isEmpty();
        if (dated) return true;
    }
    return false;
}

TEST(FileDialogTest, LoadingListsIniInEitherCaseWithGermanDetailsThatFit)
{
    TempFolder folder;
    std::array<int, 36> values{1, 2, 3, 4, 5, 6, 8, 3};  // six clues, the current cell and one rune placed
    WriteSavedGame(folder.path() / "SPIEL.INI", values, 27, 2, 1);
    WriteSavedGame(folder.path() / "spiel.ini", {}, 0, 0, 1);
    WriteSavedGame(folder.path() / "notiz.txt", {}, 0, 0, 1);
    // Other programs keep their settings in .ini files, larger ones too.
    std::filesystem::resize_file(folder.path() / "notiz.txt", 123456);
    std::filesystem::copy_file(folder.path() / "notiz.txt", folder.path() / "Einstellungen.ini");
    {
        QFile file(QString::fromStdString((folder.path() / "SPIEL.INI").string()));
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(QDateTime(QDate(2026, 12, 16), QTime(2, 27, 17)),
                                     QFileDevice::FileModificationTime));
    }

    ScriptedRandom random;
    TForm1 form{{&random, nullptr, folder.path()}};  // the window's own dialogs
    form.show();

    WhenModalOpens([&](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->windowTitle(), "Öffnen");
        EXPECT_EQ(dialog->findChild<QComboBox*>("fileTypeCombo")->currentText().toStdString(),
                  "ini files (*.ini)");

        dialog->setDirectory(QString::fromStdString(folder.path().string()));
        auto* view = dialog->findChild<QTreeView*>("treeView");
        ASSERT_TRUE(view->isVisible()) << "the list shows its details";
        ASSERT_TRUE(WaitForListing(view, 3));
        const QAbstractItemModel* model = view->model();
        const QModelIndex root = view->rootIndex();
        std::set<QString> names;
        int upperRow = -1;
        for (int row = 0; row < 3; ++row) {
            const QString name = model->index(row, 0, root).data().toString();
            names.insert(name);
            if (name != "SPIEL.INI") continue;
            upperRow = row;
            EXPECT_EQ(model->index(row, 1, root).data().toString().toStdString(), "576 Bytes");
            EXPECT_EQ(model->index(row, 3, root).data().toString().toStdString(), "16.12.2026 02:27");
        }
        EXPECT_EQ(names, (std::set<QString>{"Einstellungen.ini", "SPIEL.INI", "spiel.ini"}));

        // Every column as wide as its heading and its widest text, and nothing to scroll.
        QHeaderView* header = view->header();
        for (int column = 0; column < header->count(); ++column) {
            if (header->isSectionHidden(column)) continue;
            EXPECT_GE(header->sectionSize(column), header->sectionSizeHint(column)) << "heading " << column;
            for (int row = 0; row < 3; ++row) {
                const QModelIndex index = model->index(row, column, root);
                EXPECT_GE(header->sectionSize(column), view->sizeHintForIndex(index).width())
                    << index.data().toString().toStdString() << " is cut";
            }
        }
        EXPECT_LE(header->length(), view->viewport()->width());
        EXPECT_EQ(view->horizontalScrollBar()->maximum(), 0);

        // A click on the upper-case one, then "Öffnen".
        ASSERT_GE(upperRow, 0);
        view->setCurrentIndex(model->index(upperRow, 0, root));
        static_cast<QDialog*>(dialog)->accept();
    });
    form.findChild<QAction*>("Spielladen1")->trigger();

    // The chosen file was loaded.
    const Game& game = form.game();
    EXPECT_EQ(StateOf(game).Cells[2].Value, 2);
    EXPECT_EQ(StateOf(game).CurrentCell, 7);
    EXPECT_EQ(StateOf(game).ClockMinutes, 2);
    EXPECT_EQ(StateOf(game).ClockSeconds, 27);
}

}  // namespace
}  // namespace quarvelo::ui
