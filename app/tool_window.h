// The frame the secondary windows share: a tool window of fixed size with
// only a close box, centred over the main window when it opens. Closing it
// only hides it, so it keeps its content for the next time.
#pragma once

#include <QDialog>

class QLabel;

namespace quarvelo::ui {

// The text of a window as one piece for screen readers: an invisible cover
// over the window whose name is every shown label, top to bottom, so the
// window is read whole when it opens. Screen readers skip short labels when
// they read a window by themselves, and read a focused label once more
// after the window: so the cover takes no focus, and the labels it covers
// are hidden from screen readers, each text is heard once.
class WindowReader : public QWidget {
    Q_OBJECT
public:
    explicit WindowReader(QWidget* window);
    // Takes the labels' texts anew; a label's accessible name, where it has
    // one, stands for its text.
    void Update();
    // Whether `label` is told by a reader of its window.
    static bool Covers(const QLabel* label);
};

class ToolWindow : public QDialog {
    Q_OBJECT
public:
    ToolWindow(const QString& caption, QSize clientSize, QWidget* mainWindow,
               Qt::WindowFlags extraFlags = {});

    // Shows the window without blocking the main window and gives it the
    // focus; a window already open comes to the front.
    void ShowModeless();
    // Runs the window modally; returns when it is closed.
    void ShowModal();

protected:
    // Windows that only show text are read whole when they open.
    void ReadWhenOpened();
    WindowReader* Reader() const { return reader_; }
    void showEvent(QShowEvent* event) override;

private:
    WindowReader* reader_ = nullptr;

    void CentreOverMainWindow();
};

}  // namespace quarvelo::ui
