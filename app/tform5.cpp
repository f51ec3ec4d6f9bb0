#include "app/tform5.h"

#include "app/application.h"

namespace quarvelo::ui {

TForm5::TForm5(QWidget* mainWindow) : ToolWindow(QStringLiteral("Info"), {282, 173}, mainWindow)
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
        {24, "Label1", "Programmierer:", "Label2", "Quarvelo-Team"},
        {48, "Label3", "Erstellungsgrund:", "Label4", "Freude am Knobeln"},
        {72, "Label7", "Schule:", "Label8", "—"},
        {96, "Label5", "Klassenstufe:", "Label6", "—"},
        {120, "Label9", "Fertigstellung:", "Label10", "2026"},
        {144, "Label12", "Spielidee:", "Label11", "Klassisches Runen-Rätsel"},
    };
    const QFont font = PixelFont(11);
    for (const Row& row : rows) {
        AddLabel(this, row.captionLabel, QString::fromUtf8(row.caption), 32, row.top, font);
        AddLabel(this, row.valueLabel, QString::fromUtf8(row.value), 120, row.top, font);
    }
    ReadWhenOpened();
}

}  // namespace quarvelo::ui
