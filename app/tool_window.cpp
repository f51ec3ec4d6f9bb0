#include "app/tool_window.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <algorithm>

#include "app/application.h"

namespace quarvelo::ui {

WindowReader::WindowReader(QWidget* window) : QWidget(window)
{
    setObjectName(QStringLiteral("Reader"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(window->rect());
    lower();
}

void WindowReader::Update()
{
    QList<QLabel*> labels;
    for (QLabel* label : parentWidget()->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
        // A label that names a field is heard with its field.
        if (label->isVisibleTo(parentWidget()) && label->buddy() == nullptr &&
            !label->text().trimmed().isEmpty())
            labels.append(label);
    std::stable_sort(labels.begin(), labels.end(), [](const QLabel* a, const QLabel* b) {
        return a->y() != b->y() ? a->y() < b->y() : a->x() < b->x();
    });
    QStringList parts;
    for (const QLabel* label : labels)
        parts.append(
            (label->accessibleName().isEmpty() ? label->text() : label->accessibleName()).simplified());
    setAccessibleName(parts.join(QLatin1Char(' ')));
}

bool WindowReader::Covers(const QLabel* label)
{
    const QWidget* window = label->parentWidget();
    if (label->buddy() != nullptr) return false;
    return window != nullptr &&
           window->findChild<WindowReader*>(QString(), Qt::FindDirectChildrenOnly) != nullptr;
}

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

void ToolWindow::ReadWhenOpened()
{
    if (reader_ == nullptr) reader_ = new WindowReader(this);
}

void ToolWindow::showEvent(QShowEvent* event)
{
    if (reader_ != nullptr) reader_->Update();
    QDialog::showEvent(event);
}

void ToolWindow::ShowModeless()
{
    if (!isVisible()) {
        CentreOverMainWindow();
        show();
    }
    // Window managers map a tool window beside the active one without the
    // focus (and without one nobody gives it): asked for, it gets it, so
    // its text is read and Escape reaches it.
    raise();
    activateWindow();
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
