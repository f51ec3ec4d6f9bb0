#pragma once

#include <QString>
#include <string>

namespace quarvelo::ui {

// Turns a filter of the form "description|patterns|description|patterns"
// into Qt's "description (patterns);;..." form. Patterns separated by ';'
// become blank-separated.
QString QtFileFilter(const std::string& filter);

}  // namespace quarvelo::ui
