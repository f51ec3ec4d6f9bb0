/*
 * Shows fixed facts about the program as six rows, each a caption label with its value label
 * beside it. The rows come from a local table that the constructor walks once, and the label texts
 * are gathered for screen readers whenever the window is shown.
 */
#include "app/tform5.h"

#include <QCoreApplication>

#include "app/application.h"

namespace quarvelo::ui {

TForm5::TForm5(QWidget* mainWindow)
    : ToolWindow(QCoreApplication::translate("Quarvelo", "Info"), {282, 173}, mainWindow)
{
    setObjectName(QStringLiteral("Form5"));
    struct Row {
        int top;
        const char* captionLabel;
        const char* caption;
        const char* valueLabel;
        const char* value;
    };
    const Row rows[] = {
        {24, "Label1", QT_TRANSLATE_NOOP("Quarvelo", "Programmierer:"), "Label2",
         QT_TRANSLATE_NOOP("Quarvelo", "Quarvelo-Team")},
        {48, "Label3", QT_TRANSLATE_NOOP("Quarvelo", "Erstellungsgrund:"), "Label4",
         QT_TRANSLATE_NOOP("Quarvelo", "Freude am Knobeln")},
        {72, "Label7", QT_TRANSLATE_NOOP("Quarvelo", "Schule:"), "Label8",
         QT_TRANSLATE_NOOP("Quarvelo", "—")},
        {96, "Label5", QT_TRANSLATE_NOOP("Quarvelo", "Klassenstufe:"), "Label6",
         QT_TRANSLATE_NOOP("Quarvelo", "—")},
        {120, "Label9", QT_TRANSLATE_NOOP("Quarvelo", "Fertigstellung:"), "Label10",
         QT_TRANSLATE_NOOP("Quarvelo", "2026")},
        {144, "Label12", QT_TRANSLATE_NOOP("Quarvelo", "Spielidee:"), "Label11",
         QT_TRANSLATE_NOOP("Quarvelo", "Klassisches Runen-Rätsel")},
    };
    const QFont font = PixelFont(11);
    for (const Row& row : rows) {
        // Both labels of a row share one top, with the caption at x 32 and the value at x 120. The
        // reader sorts by y, then x, so it says each caption right before its value.
        AddLabel(this, row.captionLabel, QCoreApplication::translate("Quarvelo", row.caption), 32, row.top,
                 font);
        AddLabel(this, row.valueLabel, QCoreApplication::translate("Quarvelo", row.value), 120, row.top,
                 font);
    }
    ReadWhenOpened();
}

}  // namespace quarvelo::ui
