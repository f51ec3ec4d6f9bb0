// The open and save dialogs of the main window.
#pragma once

#include <QFileDialog>
#include <optional>
#include <string>

namespace quarvelo::ui {

// Asks for a file name, in the desktop's own dialog where it offers one (a
// portal or the platform's theme) and in Qt's dialog otherwise. Neither asks
// before overwriting, adds an extension or insists that the file exists.
// Nothing when the player cancels or gives no name.
std::optional<std::string> AskFileName(QWidget* parent, QFileDialog::AcceptMode mode,
                                       const std::string& filter, const std::string& proposed);

}  // namespace quarvelo::ui
