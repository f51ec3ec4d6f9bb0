#include <QApplication>

#include "app/accessibility.h"
#include "app/application.h"
#include "app/tform1.h"
#include "formats/file_access.h"

int main(int argc, char** argv)
{
    // A save beyond the file-size limit is to fail like a full disk, not end the game.
    quarvelo::IgnoreFileSizeSignal();
    quarvelo::ui::KeepAccessibilityBridgeReady();
    QApplication app(argc, argv);
    quarvelo::ui::SetUpApplication(app);
    quarvelo::ui::TForm1 form1;
    form1.show();
    return QApplication::exec();
}
