// Filtering a large address book while the user types: one letter more or
// less in the search text, through the contact model and its filter proxy,
// beside a bare prefix loop over the same lower-cased names.

#include "RatioReporter.h"

#include "addressbook/ContactFilterModel.h"
#include "addressbook/ContactListModel.h"

#include <QCoreApplication>
#include <QRandomGenerator>

#include <vector>

namespace {

// 50,000 contacts, built once and shared by both benchmarks.
constexpr int kContacts = 50000;

const QList<TContact> &Contacts()
{
    static const QList<TContact> contacts = [] {
        // A fixed seed makes every run filter the same names.
        QRandomGenerator random(19);
        // One capital letter followed by lowercase letters, `length` letters in all.
        const auto word = [&random](int length) {
            QString text;
            text.append(QChar(u'A' + random.bounded(26)));
            for (int i = 1; i < length; ++i)
                text.append(QChar(u'a' + random.bounded(26)));
            return text;
        };
        QList<TContact> list;
        list.reserve(kContacts);
        for (int i = 0; i < kContacts; ++i) {
            // Given names of 3 to 8 letters and surnames of 4 to 11: bounded(6) gives 0 to 5,
            // bounded(8) gives 0 to 7.
            TContact contact(word(3 + random.bounded(6)) + u' ' + word(4 + random.bounded(8)), QString());
            // Numbers run up by one from 4917100000000, so each contact has a distinct mobile
            // number.
            contact.MobilePhone = QString::number(4917100000000LL + i);
            list.append(contact);
        }
        return list;
    }();
    return contacts;
}

// Each iteration is one keystroke: "m" becomes "ma" or "ma" becomes "m".
const QString kShort = QStringLiteral("m");
const QString kLong = QStringLiteral("ma");

void BM_FilterModelKeystroke(benchmark::State &state)
{
    TContactListModel model;
    TContactFilterModel filter;
    filter.setSourceModel(&model);
    model.SetContacts(Contacts());
    // The search starts at "m", so the first timed iteration goes to "ma" and each later one
    // toggles back.
    filter.SetSearchText(kShort);
    bool longer = true;
    for (auto _ : state) {
        filter.SetSearchText(longer ? kLong : kShort);
        // Reading rowCount makes the filtered result part of the timed work.
        benchmark::DoNotOptimize(filter.rowCount());
        longer = !longer;
    }
}

void BM_BarePrefixLoop(benchmark::State &state)
{
    QList<QString> names;
    // Names are lowered once, outside the timing, with the filter model's own AsciiLower, so the
    // loop times only the prefix matching.
    for (const TContact &contact : Contacts())
        names.append(TContactFilterModel::AsciiLower(contact.DisplayName));
    std::vector<int> rows;
    bool longer = true;
    for (auto _ : state) {
        const QString &text = longer ? kLong : kShort;
        rows.clear();
        for (int row = 0; row < names.size(); ++row) {
            // Matches only at the start of the whole display name, the prefix test the baseline
            // stands for.
            if (names.at(row).startsWith(text))
                rows.push_back(row);
        }
        benchmark::DoNotOptimize(rows.data());
        longer = !longer;
    }
}

BENCHMARK(BM_FilterModelKeystroke)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BarePrefixLoop)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    // The reporter prints the model-and-proxy time over the bare loop time, in microseconds.
    TRatioReporter reporter("BM_FilterModelKeystroke", "BM_BarePrefixLoop", "model and proxy / bare prefix loop", "us");
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
