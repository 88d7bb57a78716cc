// Pictures of every window in English, German and French, at its usual and
// at its smallest size, taken under a real X server with a window manager
// (decorations included), for a person to look at: nothing is compared. Run
// by the test window_screenshots (tests/app/window-screenshots.sh), which
// starts Xvfb and twm, once as is and once with QT_SCALE_FACTOR=1.5; the
// pictures go to the folder given as the only argument.

#include "AllWindows.h"

#include "app/ui/frmNewSMS.h"
#include "app/ui/frmSettings.h"
#include "common/ui/MessageBox.h"
#include "session/ProviderSession.h"
#include "settings/ApplicationSettings.h"
#include "settings/TranslationCatalogue.h"
#include "store/DBConnection.h"
#include "support/FakeMailConnection.h"
#include "support/TempSettingsStore.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>

#include <cstdio>

using namespace Qt::Literals::StringLiterals;

namespace {

// The window with its frame, as the screen shows it; null when it never
// appeared.
QPixmap Grab(QWidget &window)
{
    if (!QTest::qWaitForWindowExposed(&window, 10000))
        return {};
    // Let the window manager frame it and the layouts settle.
    QTest::qWait(500);
    const QRect frame = window.frameGeometry();
    return window.screen()->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height());
}

// A picture of one colour is no picture of a window.
bool ShowsSomething(const QPixmap &picture)
{
    if (picture.isNull())
        return false;
    const QImage image = picture.toImage();
    const QRgb first = image.pixel(0, 0);
    for (int y = 0; y < image.height(); y += 4)
        for (int x = 0; x < image.width(); x += 4)
            if (image.pixel(x, y) != first)
                return true;
    return false;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QTextStream err(stderr);
    if (argc != 2) {
        err << "usage: window_screenshots FOLDER" << Qt::endl;
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!folder.mkpath(u"."_s)) {
        err << "cannot create " << folder.path() << Qt::endl;
        return 1;
    }
    TempSettingsStore store;
    TMessageBox::SetAnswerer([](const TMessageBox::Shown &) { return QMessageBox::Ok; });
    TApplicationSettings::SetConnectionType(TApplicationSettings::ConnectionSMTP);
    TApplicationSettings::SetSMSGateway(u"sms@gateway.example.com"_s);
    TApplicationSettings::SetSMTPDomain(u"smtp.example.com"_s);
    TApplicationSettings::SetSMTPLogin(u"anna.berg@example.com"_s);

    int failures = 0;
    const auto save = [&](const QPixmap &picture, const QString &name) {
        const QString file = folder.filePath(name);
        if (!ShowsSomething(picture) || !picture.save(file)) {
            err << "no picture of " << name << Qt::endl;
            ++failures;
            return;
        }
        err << "wrote " << file << Qt::endl;
    };
    for (const QString &language : {u"en"_s, u"de"_s, u"fr"_s}) {
        TApplicationSettings::SetLanguage(language);
        TTranslationCatalogue::SetLanguage(language);
        TProviderSession session;
        session.SetConnectionFactory([](int) { return std::make_shared<FakeMailConnection>(); });
        {
            TfrmNewSMS window(session, {u"-ph"_s, u"Anna_Berg_<0171_1234567>"_s, u"-t"_s, u"See_you_at_10"_s});
            window.show();
            save(Grab(window), u"composition-%1.png"_s.arg(language));

            TfrmSettings settings(&window, session);
            settings.show();
            save(Grab(settings), u"settings-%1.png"_s.arg(language));
            settings.resize(settings.minimumSize());
            save(Grab(settings), u"settings-%1-minimum.png"_s.arg(language));
            settings.hide();
            window.hide();
        }
        {
            QTemporaryDir dir;
            TDBConnection db(dir.filePath(u"db"_s));
            for (const TWindowMaker &maker : AllWindows()) {
                std::unique_ptr<QWidget> other = maker.Make(session, db, dir.path());
                other->show();
                other->resize(other->minimumSizeHint().expandedTo(other->minimumSize()));
                save(Grab(*other), u"%1-%2-minimum.png"_s.arg(maker.Name, language));
                other->hide();
            }
        }
        session.Shutdown();
        session.Finish(10000);
    }
    return failures == 0 ? 0 : 1;
}
