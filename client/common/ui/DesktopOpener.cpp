/*
 * Opens URLs through an opener held in a function-local static, and falls back to QDesktopServices
 * when that opener is empty.
 */
#include "common/ui/DesktopOpener.h"

#include <QDesktopServices>

namespace {

TDesktopOpener::Opener &CurrentOpener()
{
    static TDesktopOpener::Opener opener;
    return opener;
}

} // namespace

void TDesktopOpener::SetOpener(Opener opener)
{
    CurrentOpener() = std::move(opener);
}

bool TDesktopOpener::Open(const QUrl &url)
{
    if (const Opener &opener = CurrentOpener())
        return opener(url);
    return QDesktopServices::openUrl(url);
}
