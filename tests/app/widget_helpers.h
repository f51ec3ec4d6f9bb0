// Small helpers for driving real widgets in the tests.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QTimer>
#include <QWidget>
#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "formats/saved_game_format.h"
#include "support/temp_folder.h"

namespace quarvelo::ui::testing {

// A left click at the middle of the widget, as the mouse would give it.
inline void Click(QWidget* widget)
{
    const QPointF local = QRectF(widget->rect()).center();
    const QPointF global = widget->mapToGlobal(local);
    QMouseEvent press(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, local, global, Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(widget, &press);
    QApplication::sendEvent(widget, &release);
}

// Runs `inside` once a modal window is open (from within its event loop);
// the test fails, and every modal window is closed, when none opens in time.
inline void WhenModalOpens(const std::function<void(QWidget*)>& inside)
{
    auto* poll = new QTimer;
    auto* clock = new QElapsedTimer;
    clock->start();
    QObject::connect(poll, &QTimer::timeout, [poll, clock, inside] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr && clock->elapsed() < 5000) return;
        poll->stop();
        poll->deleteLater();
        delete clock;
        if (modal == nullptr) {
            ADD_FAILURE() << "no modal window opened";
            return;
        }
        inside(modal);
        // Whatever the test left open must not block the run.
        for (int i = 0; i < 10; ++i)
            if (QWidget* still = QApplication::activeModalWidget()) still->close();
    });
    poll->start(10);
}

// A fresh folder that stands in for the program's directory.
using quarvelo::testing_support::TempFolder;

// Writes a saved game through the game's own encoding: every cell's value
// with the same clock and mystery cell in each record.
inline void WriteSavedGame(const std::filesystem::path& path, const std::array<int, 36>& values, int seconds,
                           int minutes, int mysteryCell)
{
    SavedGameRecords records{};
    for (int n = 1; n <= kCellCount; ++n)
        records[n] = {values[static_cast<std::size_t>(n - 1)], seconds, minutes, mysteryCell};
    const std::vector<std::uint8_t> bytes = EncodeSavedGame(records);
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace quarvelo::ui::testing
