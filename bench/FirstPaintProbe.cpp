// Loaded into a Qt program with LD_PRELOAD: once the first top-level window
// has painted, prints the process's peak memory to stderr and ends the
// process at once, so that the time the whole process took is its time to
// first paint. The program itself is not changed.
//
//   LD_PRELOAD=libpagora_first_paint_probe.so QT_QPA_PLATFORM=offscreen pagora

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <unistd.h>

namespace {

long PeakMemoryKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    }
    return -1;
}

class TFirstPaintFilter final : public QObject
{
public:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (!fSeen && event->type() == QEvent::Paint && watched->isWidgetType() &&
            static_cast<QWidget *>(watched)->isWindow()) {
            fSeen = true;
            // After this paint and the flush that follows it.
            QTimer::singleShot(0, [] {
                std::fprintf(stderr, "first-paint peak_kb=%ld\n", PeakMemoryKb());
                std::fflush(stderr);
                _exit(0);
            });
        }
        return false;
    }

private:
    bool fSeen = false;
};

void InstallFirstPaintFilter()
{
    QCoreApplication::instance()->installEventFilter(new TFirstPaintFilter);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(InstallFirstPaintFilter)
