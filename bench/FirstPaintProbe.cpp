// Loaded into a Qt program with LD_PRELOAD: once the first top-level window
// has painted, prints the process's peak memory to stderr and ends the
// process at once, so that the time the whole process took is its time to
// first paint. The program itself is not changed.
//
//   LD_PRELOAD=libpagora_first_paint_probe.so QT_QPA_PLATFORM=offscreen pagora

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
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

[[noreturn]] void Report()
{
    std::fprintf(stderr, "first-paint peak_kb=%ld\n", PeakMemoryKb());
    std::fflush(stderr);
    _exit(0);
}

// The window paints while an expose or update request is handled: the
// filter hands such an event on itself and ends the process once a
// top-level widget has painted in it and the result was flushed.
class TFirstPaintFilter final : public QObject
{
public:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (fDelivering) {
            if (event->type() == QEvent::Paint && watched->isWidgetType() &&
                static_cast<QWidget *>(watched)->isWindow())
                fPainted = true;
            return false;
        }
        if (event->type() != QEvent::Expose && event->type() != QEvent::UpdateRequest)
            return false;
        fDelivering = true;
        watched->event(event);
        fDelivering = false;
        if (fPainted)
            Report();
        return true;
    }

private:
    bool fDelivering = false;
    bool fPainted = false;
};

void InstallFirstPaintFilter()
{
    QCoreApplication::instance()->installEventFilter(new TFirstPaintFilter);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(InstallFirstPaintFilter)
