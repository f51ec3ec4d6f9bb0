#include "app/announcer.h"

#include <QEvent>

namespace quarvelo::ui {

namespace {

// Screen readers miss a notification that reappears at once; this gap was
// heard reliably.
constexpr int kReappearMilliseconds = 150;

}  // namespace

Announcer::Announcer(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Announcer"));
    setGeometry(-10000, -10000, 1, 1);
    hide();
    delay_.setSingleShot(true);
    delay_.setInterval(kReappearMilliseconds);
    connect(&delay_, &QTimer::timeout, this, [this] { show(); });
    window()->installEventFilter(this);
}

bool Announcer::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == window() && event->type() == QEvent::Hide) {
        delay_.stop();
        hide();
    }
    return false;
}

void Announcer::Say(const QString& text)
{
    if (text.isEmpty()) return;
    hide();
    text_ = text;
    delay_.start();
}

}  // namespace quarvelo::ui
