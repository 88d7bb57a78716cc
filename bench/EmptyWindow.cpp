// The references for start-up figures: an empty Qt main window of the size
// of the composition window, and with --label the same window showing one
// word - what any window with text pays on top (the font set-up).

#include <QApplication>
#include <QLabel>
#include <QMainWindow>

#include <cstring>

int main(int argc, char *argv[])
{
    const bool label = argc > 1 && std::strcmp(argv[1], "--label") == 0;
    QApplication app(argc, argv);
    QMainWindow window;
    if (label)
        window.setCentralWidget(new QLabel(QStringLiteral("Pagora")));
    window.resize(684, 528);
    window.show();
    return QApplication::exec();
}
