#include "app/picture_control.h"

#include <QMouseEvent>
#include <QPainter>

namespace quarvelo::ui {

PictureControl::PictureControl(const QPixmap& pixmap, QWidget* parent) : QWidget(parent), pixmap_(pixmap)
{
    resize(pixmap.deviceIndependentSize().toSize());
}

void PictureControl::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawPixmap(0, 0, pixmap_);
}

// Like a button: the click counts when the mouse is released over the
// picture it was pressed on. A picture without a handler still takes the
// click, so nothing beneath it reacts.
void PictureControl::mousePressEvent(QMouseEvent* event)
{
    pressed_ = event->button() == Qt::LeftButton;
    event->accept();
}

void PictureControl::mouseReleaseEvent(QMouseEvent* event)
{
    const bool click =
        pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    pressed_ = false;
    event->accept();
    if (click) emit clicked();
}

}  // namespace quarvelo::ui

namespace quarvelo::ui {

void PictureControl::Press()
{
    if (isVisible() && part_ == Part::Button) emit clicked();
}

}  // namespace quarvelo::ui
