#include "app/accessibility.h"

#include <QAccessibleWidget>
#include <QLabel>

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

// A label of a window whose reader tells all its labels at once: kept from
// screen readers, which would tell its text a second time. It is still
// drawn; it only reports itself as not shown.
class AccessibleCoveredLabel : public QAccessibleWidget {
public:
    explicit AccessibleCoveredLabel(QLabel* label) : QAccessibleWidget(label, QAccessible::StaticText) {}

    QString text(QAccessible::Text t) const override
    {
        auto* label = static_cast<QLabel*>(widget());
        if (t == QAccessible::Name && label->accessibleName().isEmpty()) return label->text();
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override
    {
        // Qt's accessibility flags of the label, not the game's state.
        QAccessible::State flags = QAccessibleWidget::state();
        if (WindowReader::Covers(static_cast<QLabel*>(widget()))) flags.invisible = true;
        return flags;
    }
};

// A secondary window as screen readers walk it: without the labels its
// reader tells, so that nothing that looks for labels finds them twice.
class AccessibleToolWindow : public QAccessibleWidget {
public:
    explicit AccessibleToolWindow(ToolWindow* window) : QAccessibleWidget(window, QAccessible::Dialog) {}

    int childCount() const override { return static_cast<int>(Told().size()); }

    QAccessibleInterface* child(int index) const override
    {
        const QList<QAccessibleInterface*> told = Told();
        return index >= 0 && index < told.size() ? told[index] : nullptr;
    }

    int indexOfChild(const QAccessibleInterface* child) const override
    {
        return static_cast<int>(Told().indexOf(const_cast<QAccessibleInterface*>(child)));
    }

private:
    QList<QAccessibleInterface*> Told() const
    {
        QList<QAccessibleInterface*> told;
        for (int i = 0; i < QAccessibleWidget::childCount(); ++i) {
            QAccessibleInterface* child = QAccessibleWidget::child(i);
            const QObject* object = child != nullptr ? child->object() : nullptr;
            if (object == nullptr) continue;
            const auto* label = qobject_cast<const QLabel*>(object);
            if (label == nullptr || !WindowReader::Covers(label)) told.append(child);
        }
        return told;
    }
};

// Qt asks once per class of the object, most derived first.
QAccessibleInterface* Factory(const QString&, QObject* object)
{
    if (auto* picture = qobject_cast<PictureControl*>(object)) return new AccessiblePicture(picture);
    if (auto* announcer = qobject_cast<Announcer*>(object)) return new AccessibleAnnouncer(announcer);
    if (auto* reader = qobject_cast<WindowReader*>(object))
        return new QAccessibleWidget(reader, QAccessible::StaticText);
    if (auto* window = qobject_cast<ToolWindow*>(object)) return new AccessibleToolWindow(window);
    // The labels of the secondary windows; whether a reader covers them is
    // asked each time, as the reader is made after them.
    if (auto* label = qobject_cast<QLabel*>(object);
        label && qobject_cast<ToolWindow*>(label->parentWidget()))
        return new AccessibleCoveredLabel(label);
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
