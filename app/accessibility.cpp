#include "app/accessibility.h"

#include <QAccessibleWidget>

#include "app/announcer.h"
#include "app/picture_control.h"
#include "app/tool_window.h"

namespace quarvelo::ui {

namespace {

class AccessiblePicture : public QAccessibleWidget {
public:
    explicit AccessiblePicture(PictureControl* picture) : QAccessibleWidget(picture) {}

    QAccessible::Role role() const override
    {
        return Picture()->AccessiblePart() == PictureControl::Part::Button ? QAccessible::Button
                                                                           : QAccessible::Graphic;
    }

    QString text(QAccessible::Text t) const override
    {
        // A piece, overlay, marker or mark is told by the cell it lies on.
        if (Picture()->AccessiblePart() == PictureControl::Part::Decoration) return {};
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        // The board keeps the focus on its current cell; the others take it
        // when the current position moves to them.
        if (Picture()->AccessiblePart() == PictureControl::Part::Button) state.focusable = true;
        return state;
    }

    QStringList actionNames() const override
    {
        if (Picture()->AccessiblePart() == PictureControl::Part::Button) return {pressAction()};
        return {};
    }

    void doAction(const QString& action) override
    {
        if (action == pressAction()) Picture()->Press();
    }

private:
    PictureControl* Picture() const { return static_cast<PictureControl*>(widget()); }
};

class AccessibleAnnouncer : public QAccessibleWidget {
public:
    explicit AccessibleAnnouncer(Announcer* announcer)
        : QAccessibleWidget(announcer, QAccessible::Notification)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name) return static_cast<Announcer*>(widget())->Text();
        return QAccessibleWidget::text(t);
    }
};

class AccessibleReader : public QAccessibleWidget {
public:
    explicit AccessibleReader(WindowReader* reader) : QAccessibleWidget(reader, QAccessible::StaticText) {}

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = true;
        return state;
    }
};

QAccessibleInterface* Factory(const QString& className, QObject* object)
{
    if (object == nullptr || !object->isWidgetType()) return nullptr;
    if (className == QLatin1String("quarvelo::ui::PictureControl"))
        return new AccessiblePicture(static_cast<PictureControl*>(object));
    if (className == QLatin1String("quarvelo::ui::Announcer"))
        return new AccessibleAnnouncer(static_cast<Announcer*>(object));
    if (className == QLatin1String("quarvelo::ui::WindowReader"))
        return new AccessibleReader(static_cast<WindowReader*>(object));
    return nullptr;
}

}  // namespace

void InstallAccessibility()
{
    static bool installed = false;
    if (installed) return;
    installed = true;
    QAccessible::installFactory(Factory);
}

}  // namespace quarvelo::ui
