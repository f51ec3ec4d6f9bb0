#include "app/tool_window.h"

#include <QGuiApplication>
#include <QScreen>

#include "app/application.h"

namespace quarvelo::ui {

ToolWindow::ToolWindow(const QString& caption, QSize clientSize, QWidget* mainWindow,
                       Qt::WindowFlags extraFlags)
    : QDialog(mainWindow, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowCloseButtonHint | extraFlags)
{
    setWindowTitle(caption);
    setFixedSize(clientSize);
    setFont(PixelFont(11));
    setSizeGripEnabled(false);
}

void ToolWindow::ShowModeless()
{
    if (isVisible()) {
        raise();
        activateWindow();
        return;
    }
    CentreOverMainWindow();
    show();
}

void ToolWindow::ShowModal()
{
    if (isVisible()) hide();  // a modeless copy cannot turn modal while shown
    CentreOverMainWindow();
    exec();
}

void ToolWindow::CentreOverMainWindow()
{
    const QWidget* main = parentWidget();
    if (main == nullptr) return;
    QRect frame = frameGeometry();
    frame.moveCenter(main->frameGeometry().center());
    // Keep the title bar on the screen when the main window is near an edge.
    if (const QScreen* screen = main->screen()) {
        const QRect available = screen->availableGeometry();
        frame.moveLeft(qMax(available.left(), qMin(frame.left(), available.right() - frame.width())));
        frame.moveTop(qMax(available.top(), qMin(frame.top(), available.bottom() - frame.height())));
    }
    move(frame.topLeft());
}

}  // namespace quarvelo::ui
