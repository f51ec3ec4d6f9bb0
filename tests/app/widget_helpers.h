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

// Writes a saved game as the game does: 36 records of four little-endian
// 32-bit integers (cell value, seconds, minutes, mystery cell).
inline void WriteSavedGame(const std::filesystem::path& path, const std::array<int, 36>& values, int seconds,
                           int minutes, int mysteryCell)
{
    std::ofstream out(path, std::ios::binary);
    for (const int value : values)
        for (const int field : {value, seconds, minutes, mysteryCell})
            for (int shift = 0; shift < 32; shift += 8)
                out.put(static_cast<char>((static_cast<std::uint32_t>(field) >> shift) & 0xFF));
}

}  // namespace quarvelo::ui::testing
