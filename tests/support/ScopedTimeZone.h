/*
 * Switches the process's TZ variable for one scope and restores it afterwards, calling tzset after
 * each change.
 */
#pragma once

#include <QByteArray>
#include <QtGlobal>

#include <ctime>

// Sets TZ for the scope; local-time conversions follow it at once.
class ScopedTimeZone
{
public:
    // fHad tells a TZ that was unset apart from one set to an empty value, so the destructor
    // restores the exact state.
    explicit ScopedTimeZone(const char *zone) : fHad(qEnvironmentVariableIsSet("TZ")), fOld(qgetenv("TZ"))
    {
        qputenv("TZ", zone);
        // Without tzset, the C library could keep converting with the zone it had cached.
        tzset();
    }
    ~ScopedTimeZone()
    {
        if (fHad)
            qputenv("TZ", fOld);
        else
            qunsetenv("TZ");
        tzset();
    }
    ScopedTimeZone(const ScopedTimeZone &) = delete;
    ScopedTimeZone &operator=(const ScopedTimeZone &) = delete;

private:
    bool fHad;
    QByteArray fOld;
};
