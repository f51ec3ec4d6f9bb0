// A picture control of the main window: shows one shared pixmap, may be
// clicked. Transparent parts let the tile beneath show through.
#pragma once

#include <QWidget>

namespace quarvelo::ui {

class PictureControl : public QWidget {
    Q_OBJECT
public:
    PictureControl(const QPixmap& pixmap, QWidget* parent);

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    const QPixmap& pixmap_;
    bool pressed_ = false;
};

}  // namespace quarvelo::ui
