// Parsing a large recipients text through a dial plan, against the bare cost
// of matching the same numbers with the same compiled expressions. The parse
// should stay within twice the bare loop: compiling per number or slow
// cleaning would show as a large ratio.

#include "dialplan/DialPlanManager.h"
#include "recipients/ResolveAddressString.h"
#include "settings/ApplicationSettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>

#include "PrivateHome.h"
#include "RatioReporter.h"

#include <benchmark/benchmark.h>

#define PCRE2_CODE_UNIT_WIDTH 16
#include <pcre2.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kEntries = 10000;

// 48 country patterns that the numbers never reach, then the two rules that
// turn national and 00-prefixed numbers into international ones. None is
// final, so every number is matched against all 50 patterns.
TDialPlanManager MakePlan()
{
    TDialPlanManager plan;
    auto add = [&plan](const QString &patternString, TDialRulePtr rule) {
        TDialPattern pattern;
        pattern.SetPatternString(patternString);
        pattern.SetRule(std::move(rule));
        pattern.SetEnabled(true);
        pattern.SetFinal(false);
        plan.PatternList().append(pattern);
    };
    for (int i = 0; i < 48; ++i)
        add(u"+%1xxx."_s.arg(300 + i), std::make_shared<TPrefixRule>(u"00"_s));
    add(u"00z."_s, std::make_shared<TReplaceFirstRule>(u"00"_s, u"+"_s));
    add(u"0z."_s, std::make_shared<TReplaceFirstRule>(u"0"_s, u"+49"_s));
    return plan;
}

struct Recipients
{
    QString Text;
    std::vector<QString> CleanedNumbers;
};

Recipients MakeRecipients()
{
    QRandomGenerator random(20240601);
    Recipients result;
    QStringList entries;
    for (int i = 0; i < kEntries; ++i) {
        const QString digits = QString::number(1000000 + random.bounded(9000000));
        QString number;
        switch (i % 4) {
        case 0:
            number = u"+49 170 "_s + digits;
            break;
        case 1:
            number = u"0049 (171) "_s + digits.left(3) + u'-' + digits.mid(3);
            break;
        case 2:
            number = u"0172/"_s + digits;
            break;
        default:
            number = u"0173 "_s + digits;
            break;
        }
        entries << ((i % 3 == 0) ? u"Person %1 <%2>"_s.arg(QString::number(i), number) : number);
        result.CleanedNumbers.push_back(TResolveAddressString::GetClearPhoneNumberString(number));
    }
    result.Text = entries.join("; "_L1);
    return result;
}

const Recipients &TheRecipients()
{
    static const Recipients recipients = MakeRecipients();
    return recipients;
}

// The whole parse as the sending code runs it: the plan file named by the
// settings is read, each pattern compiled, and the text parsed.
void BM_ParseRecipients(benchmark::State &state)
{
    const QString &text = TheRecipients().Text;
    for (auto _ : state) {
        const TResolveAddressString parsed(text);
        if (!parsed.IsCorrectAddresses() || parsed.AllAddresses().size() != kEntries)
            state.SkipWithError("unexpected parse result");
        benchmark::DoNotOptimize(parsed.UniqueAddresses().size());
    }
}

struct CodeDeleter
{
    void operator()(pcre2_code *code) const { pcre2_code_free(code); }
};
struct MatchDataDeleter
{
    void operator()(pcre2_match_data *data) const { pcre2_match_data_free(data); }
};

// Only the matching: every cleaned number against every compiled pattern.
void BM_BareMatchLoop(benchmark::State &state)
{
    const TDialPlanManager plan = MakePlan();
    std::vector<std::unique_ptr<pcre2_code, CodeDeleter>> codes;
    std::vector<std::unique_ptr<pcre2_match_data, MatchDataDeleter>> matchData;
    bool jit = true;
    for (const TDialPattern &pattern : plan.PatternList()) {
        const QString expression = TDialPattern::ToRegularExpression(pattern.PatternString());
        int error = 0;
        PCRE2_SIZE offset = 0;
        codes.emplace_back(pcre2_compile(reinterpret_cast<PCRE2_SPTR>(expression.utf16()),
                                         PCRE2_SIZE(expression.size()), 0, &error, &offset, nullptr));
        jit = pcre2_jit_compile(codes.back().get(), PCRE2_JIT_COMPLETE) == 0 && jit;
        matchData.emplace_back(pcre2_match_data_create_from_pattern(codes.back().get(), nullptr));
    }
    const std::vector<QString> &numbers = TheRecipients().CleanedNumbers;
    for (auto _ : state) {
        int matches = 0;
        for (const QString &number : numbers) {
            const auto subject = reinterpret_cast<PCRE2_SPTR>(number.utf16());
            const PCRE2_SIZE length = PCRE2_SIZE(number.size());
            for (size_t i = 0; i < codes.size(); ++i) {
                const int rc = jit ? pcre2_jit_match(codes[i].get(), subject, length, 0, 0, matchData[i].get(), nullptr)
                                   : pcre2_match(codes[i].get(), subject, length, 0, 0, matchData[i].get(), nullptr);
                matches += rc >= 0;
            }
        }
        benchmark::DoNotOptimize(matches);
    }
}

BENCHMARK(BM_ParseRecipients)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareMatchLoop)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    // A private settings store and home, so the plan file is ours.
    const TPrivateHome home;
    QCoreApplication app(argc, argv);

    const QString planPath = TApplicationSettings::GetDialPlan();
    QDir().mkpath(QFileInfo(planPath).absolutePath());
    TDialPlanManager plan = MakePlan();
    if (!plan.SaveToXml(planPath)) {
        std::fprintf(stderr, "cannot write the dial plan: %s\n", qPrintable(plan.LastError()));
        return 1;
    }
    uint32_t jit = 0;
    pcre2_config(PCRE2_CONFIG_JIT, &jit);
    std::fprintf(stderr, "PCRE2 JIT: %s\n", jit ? "available" : "not available");

    benchmark::Initialize(&argc, argv);
    TRatioReporter reporter("BM_ParseRecipients", "BM_BareMatchLoop", "full parse / bare match loop", "ms");
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
