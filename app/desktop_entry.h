// The id the desktop knows the game by: the name of its menu entry and of
// its software-centre metadata, and the Wayland app id of its windows.
#pragma once

#include <QString>

namespace quarvelo::ui {

inline const QString kDesktopEntryId = QStringLiteral("io.github.quarvelo.Quarvelo");

}  // namespace quarvelo::ui
