// The rules window: static text, shown beside the game while playing.
#pragma once

#include "app/tool_window.h"

namespace quarvelo::ui {

class TForm2 : public ToolWindow {
    Q_OBJECT
public:
    explicit TForm2(QWidget* mainWindow);
};

}  // namespace quarvelo::ui
