// Writes history rows to the store named on the command line until it is
// killed, printing the id of each row once its write has returned.

#include "store/DBConnection.h"

#include <QCoreApplication>
#include <QString>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    if (argc < 2)
        return 2;
    TDBConnection store(QString::fromLocal8Bit(argv[1]));
    for (int i = 0;; ++i) {
        QString guid;
        const qint64 id = store.SaveHistory(QStringLiteral("row %1 of a loop").arg(i), QStringLiteral("+49 171 1"),
                                            i % 2 == 1, guid);
        if (id < 1)
            return 1;
        std::printf("%lld\n", static_cast<long long>(id));
        std::fflush(stdout);
    }
}
