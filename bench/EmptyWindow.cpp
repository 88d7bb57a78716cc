// The reference for start-up figures: an empty Qt main window of the size of
// the composition window.

#include <QApplication>
#include <QMainWindow>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.resize(684, 528);
    window.show();
    return QApplication::exec();
}
