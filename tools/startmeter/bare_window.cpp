// The yardstick for the start measurement: a bare Qt main window with a
// menu bar, the least any Qt Widgets program of this shape pays to appear.
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.menuBar()->addMenu(QStringLiteral("Start"));
    window.menuBar()->addAction(QStringLiteral("Info"));
    window.resize(670, 384);
    window.show();
    return QApplication::exec();
}
