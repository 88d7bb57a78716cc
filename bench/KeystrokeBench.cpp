// One keystroke in the composition window: what the window runs for it (the
// counter and the status bar for the message text, the autocomplete pause
// for the recipient box), against a bare QString length update. Neither
// reads the settings file: the provider's name comes from the session, and
// settings reads are served from memory.

#include "PrivateHome.h"
#include "RatioReporter.h"
#include "app/ui/frmNewSMS.h"
#include "recipients/ui/PhonesBox.h"
#include "session/ProviderSession.h"
#include "settings/ApplicationSettings.h"

#include <QApplication>
#include <QTextEdit>

#include <benchmark/benchmark.h>

using namespace Qt::Literals::StringLiterals;

namespace {

TfrmNewSMS *gWindow = nullptr;

void BM_KeystrokeHandlers(benchmark::State &state)
{
    // The handlers connected to the two controls' change signals, as a
    // typed character runs them (without the editor's own work).
    auto *text = gWindow->findChild<QTextEdit *>(u"UMessageText"_s);
    auto *box = gWindow->findChild<TPhonesBox *>(u"UPhoneBox"_s);
    text->setPlainText(u"Meeting moved to room 4"_s);
    for (auto _ : state) {
        Q_EMIT text->textChanged();
        Q_EMIT box->OnChange();
    }
}

void BM_BareLengthUpdate(benchmark::State &state)
{
    QString typed = u"Meeting moved to room 4"_s;
    for (auto _ : state) {
        typed.append(u'x');
        benchmark::DoNotOptimize(QString::number(typed.size()));
        typed.chop(1);
    }
}

BENCHMARK(BM_KeystrokeHandlers)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BareLengthUpdate)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    // A private settings store and home; no display needed.
    const TPrivateHome home;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    TApplicationSettings::SetConnectionType(3);

    TProviderSession session;
    TfrmNewSMS window(session);
    gWindow = &window;

    benchmark::Initialize(&argc, argv);
    TRatioReporter reporter("BM_KeystrokeHandlers", "BM_BareLengthUpdate", "keystroke handlers / bare length update",
                            "us");
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    gWindow = nullptr;
    return 0;
}
