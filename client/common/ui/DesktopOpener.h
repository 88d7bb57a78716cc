#pragma once

#include <QUrl>

#include <functional>

// Opens a file or an address with the desktop's default application. Tests
// install an opener so that no browser or viewer starts (and see what would
// have been opened).
class TDesktopOpener
{
public:
    TDesktopOpener() = delete;

    // False when no application could be started for it.
    static bool Open(const QUrl &url);

    using Opener = std::function<bool(const QUrl &)>;
    // Replaces the desktop until reset with an empty opener.
    static void SetOpener(Opener opener);
};
