// A picture control of the main window: shows one shared pixmap, may be
// clicked. Transparent parts let the tile beneath show through.
#pragma once

#include <QWidget>

namespace quarvelo::ui {

class PictureControl : public QWidget {
    Q_OBJECT
public:
    // What a screen reader makes of the picture: a cell or palette entry
    // that can be pressed, a named picture of the legend, or a decoration
    // on a cell that the cell's own name already describes.
    enum class Part { Button, Legend, Decoration };

    PictureControl(const QPixmap& pixmap, QWidget* parent);

    Part AccessiblePart() const { return part_; }
    void SetAccessiblePart(Part part) { part_ = part; }
    // The press of assistive technology: a click, while the picture shows.
    void Press();

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    const QPixmap& pixmap_;
    bool pressed_ = false;
    Part part_ = Part::Decoration;
};

}  // namespace quarvelo::ui
