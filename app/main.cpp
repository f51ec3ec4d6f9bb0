#include <QApplication>

#include "app/application.h"
#include "app/tform1.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    quarvelo::ui::SetUpApplication(app);
    quarvelo::ui::TForm1 form1;
    form1.show();
    return QApplication::exec();
}
