// A notification for screen readers: an invisible label that is shown anew
// with each text, which a screen reader speaks as it appears. It lies
// outside its window, so nothing changes for the eye.
#pragma once

#include <QLabel>
#include <QTimer>

namespace quarvelo::ui {

class Announcer : public QLabel {
    Q_OBJECT
public:
    explicit Announcer(QWidget* parent);

    // Speaks `text` shortly after the call, so the focus move the same
    // action caused is heard first; a newer text replaces one not yet shown.
    void Say(const QString& text);

private:
    QTimer delay_;
};

}  // namespace quarvelo::ui
