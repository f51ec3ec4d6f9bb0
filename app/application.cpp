#include "app/application.h"

#include <QApplication>
#include <QLabel>
#include <QLayout>
#include <QWindow>
#include <cmath>

#include "app/accessibility.h"
#include "app/artwork.h"
#include "app/desktop_entry.h"
#include "app/language.h"

namespace quarvelo::ui {

namespace {

constexpr Qt::WindowStates kFilling = Qt::WindowMaximized | Qt::WindowFullScreen;

// Qt draws its own title bar on Wayland, with a maximize button on every
// window, and the compositor then insists on the size it configures: a
// window held at one size that answers with its own size is disconnected,
// and the game with it. While maximized the window may take any size (its
// content keeps its place at the top left); its own size comes back with
// the normal state, once the compositor has configured that.
class MaximizeAnswer : public QObject {
public:
    explicit MaximizeAnswer(QWidget* window) : QObject(window), window_(window)
    {
        window->installEventFilter(this);
        // The request leaves through this very call, before any answer can
        // arrive: the limit is lifted before the compositor's size is applied.
        connect(window->windowHandle(), &QWindow::windowStateChanged, this, [this](Qt::WindowState state) {
            if ((state & kFilling) && !lifted_) Lift();
        });
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (lifted_ && event->type() == QEvent::Resize &&
            !(window_->windowHandle()->windowStates() & kFilling))
            Restore();
        return false;
    }

private:
    void Lift()
    {
        lifted_ = true;
        ownMaximum_ = window_->maximumSize();
        if (QLayout* layout = window_->layout()) {
            ownConstraint_ = layout->sizeConstraint();
            if (ownConstraint_ == QLayout::SetFixedSize) layout->setSizeConstraint(QLayout::SetMinimumSize);
        }
        window_->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }

    void Restore()
    {
        lifted_ = false;
        window_->setMaximumSize(ownMaximum_);
        if (QLayout* layout = window_->layout()) layout->setSizeConstraint(ownConstraint_);
    }

    QWidget* window_;
    bool lifted_ = false;
    QSize ownMaximum_;
    QLayout::SizeConstraint ownConstraint_ = QLayout::SetDefaultConstraint;
};

// Gives each window of a fixed size its answer when it is first shown.
class MaximizeAnswers : public QObject {
    static constexpr const char* kAnswered = "quarvelo-maximize-answered";

public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* object, QEvent* event) override
    {
        if (event->type() != QEvent::Show || !object->isWidgetType()) return false;
        auto* widget = static_cast<QWidget*>(object);
        const QSize maximum = widget->maximumSize();
        if (widget->isWindow() && widget->windowHandle() != nullptr &&
            (maximum.width() < QWIDGETSIZE_MAX || maximum.height() < QWIDGETSIZE_MAX) &&
            !widget->property(kAnswered).toBool()) {
            widget->setProperty(kAnswered, true);
            new MaximizeAnswer(widget);
        }
        return false;
    }
};

}  // namespace

QFont PixelFont(int pixels, bool bold, bool italic)
{
    QFont font;
    // Arial metrics first: the legend texts only just fit beside the board.
    font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"), QStringLiteral("Arial"),
                      QStringLiteral("Helvetica")});
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixels);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

int PointsToPixels(int points)
{
    return static_cast<int>(std::lround(points * 96.0 / 72.0));
}

QLabel* AddLabel(QWidget* parent, const char* name, const QString& caption, int left, int top,
                 const QFont& font)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setTextFormat(Qt::PlainText);
    label->setFont(font);
    label->setText(caption);
    label->move(left, top);
    label->adjustSize();
    return label;
}

void SetUpApplication(QApplication& app)
{
    // Lower case like the program file: the user's data folder is named
    // after it (~/.local/share/quarvelo), and an X11 desktop links the
    // window to its menu entry by it (StartupWMClass). Wayland desktops
    // link it by the menu entry's id.
    QApplication::setApplicationName(QStringLiteral("quarvelo"));
    QGuiApplication::setDesktopFileName(kDesktopEntryId);
    QApplication::setFont(PixelFont(11));
    UseLanguage(
        PreferredLanguage([](const char* name) { return qEnvironmentVariable(name); }, CatalogLanguages()));

    QApplication::setWindowIcon(QIcon(Artwork::Instance().Pixmap(PictureKind::Neutral)));
    InstallAccessibility();
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        app.installEventFilter(new MaximizeAnswers(&app));
}

}  // namespace quarvelo::ui
