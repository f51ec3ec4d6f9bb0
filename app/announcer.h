// A notification for screen readers: an invisible widget that is shown anew
// with each text, which a screen reader speaks as it appears. It paints
// nothing and lies outside its window, so nothing changes for the eye.
#pragma once

#include <QTimer>
#include <QWidget>

namespace quarvelo::ui {

class Announcer : public QWidget {
    Q_OBJECT
public:
    explicit Announcer(QWidget* parent);

    // Speaks `text` shortly after the call, so the focus move the same
    // action caused is heard first; a newer text replaces one not yet shown.
    void Say(const QString& text);
    const QString& Text() const { return text_; }

protected:
    // A text told while its window was open is not told again when the
    // window opens once more.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QString text_;
    QTimer delay_;
};

}  // namespace quarvelo::ui
