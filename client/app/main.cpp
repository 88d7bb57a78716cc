#include "settings/TranslationCatalogue.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Pagora"));
    QApplication::setOrganizationName(QStringLiteral("Velmar"));
    QApplication::setApplicationVersion(QStringLiteral(PAGORA_VERSION));
    TTranslationCatalogue::UseLanguageSetting();

    QMainWindow window;
    window.setWindowTitle(Pagora::tr("Pagora"));
    window.resize(600, 400);
    window.show();
    return QApplication::exec();
}
