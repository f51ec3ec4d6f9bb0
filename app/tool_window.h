// The frame the secondary windows share: a tool window of fixed size with
// only a close box, centred over the main window when it opens. Closing it
// only hides it, so it keeps its content for the next time.
#pragma once

#include <QDialog>

namespace quarvelo::ui {

class ToolWindow : public QDialog {
    Q_OBJECT
public:
    ToolWindow(const QString& caption, QSize clientSize, QWidget* mainWindow,
               Qt::WindowFlags extraFlags = {});

    // Shows the window without blocking the main window; a window already
    // open only comes to the front.
    void ShowModeless();
    // Runs the window modally; returns when it is closed.
    void ShowModal();

private:
    void CentreOverMainWindow();
};

}  // namespace quarvelo::ui
