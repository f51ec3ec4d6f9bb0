// How the game's own widgets appear to screen readers: the pictures get a
// real role (a cell can be pressed and focused, a decoration stays silent),
// and the announcer is a notification. Installed once the QApplication exists.
#pragma once

namespace quarvelo::ui {

void InstallAccessibility();

// Before the QApplication exists: Qt's bridge to the accessibility bus is
// to stay ready, so that a screen reader started later finds the game.
void KeepAccessibilityBridgeReady();

}  // namespace quarvelo::ui
