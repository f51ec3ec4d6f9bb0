// The information window: how the program came about.
#pragma once

#include "app/tool_window.h"

namespace quarvelo::ui {

class TForm5 : public ToolWindow {
    Q_OBJECT
public:
    explicit TForm5(QWidget* mainWindow);
};

}  // namespace quarvelo::ui
