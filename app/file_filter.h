#pragma once

#include <QString>
#include <string>

namespace quarvelo::ui {

// Turns a filter of the form "description|patterns|description|patterns"
// into Qt's "description (patterns);;..." form. Patterns separated by ';'
// become blank-separated, and their letters match either case (each letter
// becomes a set such as [iI]), since a saved game may end in ".ini" or
// ".INI" and some desktops' dialogs compare case-sensitively. A dialog shows
// only the description, with QFileDialog::HideNameFilterDetails.
QString QtFileFilter(const std::string& filter);

}  // namespace quarvelo::ui
