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

// Qt asks once per class of the object, most derived first.
QAccessibleInterface* Factory(const QString&, QObject* object)
{
    if (auto* picture = qobject_cast<PictureControl*>(object)) return new AccessiblePicture(picture);
    if (auto* announcer = qobject_cast<Announcer*>(object)) return new AccessibleAnnouncer(announcer);
    if (auto* reader = qobject_cast<WindowReader*>(object))
        return new QAccessibleWidget(reader, QAccessible::StaticText);
    return nullptr;
}

}  // namespace

void KeepAccessibilityBridgeReady()
{
    // Qt 6.4 reads the desktop's switch (org.a11y.Status) once, when it
    // meets the accessibility bus, and offers no way to connect later: a
    // screen reader started after the game, which turns the switch on, would
    // never see it. So the bridge connects whenever the bus is there, as Qt
    // does on X11 when the bus publishes its address on the root window and
    // as GTK programs do. NO_AT_BRIDGE=1 is the desktop's own way to refuse.
    if (qgetenv("NO_AT_BRIDGE") == "1") return;
    if (!qEnvironmentVariableIsSet("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"))
        qputenv("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");
}

void InstallAccessibility()
{
    static bool installed = false;
    if (installed) return;
    installed = true;
    QAccessible::installFactory(Factory);
}

}  // namespace quarvelo::ui
