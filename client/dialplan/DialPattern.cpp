/*
 * Turns the dial-plan wildcard pattern into an anchored PCRE2 expression, compiles it lazily into
 * a TCompiled held behind a mutable pointer, and matches numbers on their UTF-16 data. A compile
 * failure is stored, not thrown: Matches throws it on use, while PatternError only reports it.
 * Copying a pattern copies its settings and the rule pointer but not the compiled form, which the
 * copy rebuilds on first use; moving carries the compiled form over. RunPlan walks a plan in
 * order, skips disabled patterns, rewrites matching numbers with each rule and stops after a
 * matching final pattern.
 */
#include "dialplan/DialPattern.h"

#include "base/Exception.h"
#include "common/Pagora.h"

// Selects the 16-bit PCRE2 library so QString data is passed without conversion. It must be
// defined before the include.
#define PCRE2_CODE_UNIT_WIDTH 16
#include <pcre2.h>

using namespace Qt::Literals::StringLiterals;

namespace {

// Lets unique_ptr release compiled code with PCRE2's own free function.
struct CodeDeleter
{
    void operator()(pcre2_code *code) const { pcre2_code_free(code); }
};
// Lets unique_ptr release match data with PCRE2's own free function.
struct MatchDataDeleter
{
    void operator()(pcre2_match_data *data) const { pcre2_match_data_free(data); }
};

QString InvalidPatternMessage(const QString &patternString, const QString &reason)
{
    return Pagora::tr("Dial plan pattern \"%1\" is not valid: %2").arg(patternString, reason);
}

QString EngineMessage(int errorCode)
{
    PCRE2_UCHAR buffer[256];
    // A negative length means the code is unknown or the text did not fit. The numeric code is
    // shown instead.
    const int length = pcre2_get_error_message(errorCode, buffer, std::size(buffer));
    if (length < 0)
        return QString::number(errorCode);
    // The length counts code units and excludes the terminating zero.
    return QString::fromUtf16(reinterpret_cast<const char16_t *>(buffer), length);
}

} // namespace

// The compiled expression of one pattern string, or the reason it has none.
// Matching works on the UTF-16 data of the number directly.
class TDialPattern::TCompiled
{
public:
    explicit TCompiled(const QString &patternString) : fPatternString(patternString)
    {
        const QString expression = ToRegularExpression(patternString);
        int errorCode = 0;
        PCRE2_SIZE errorOffset = 0;
        // No options, so matching is case-sensitive and works on single code units. The pattern is
        // already lower-cased, but the number is not.
        fCode.reset(pcre2_compile(reinterpret_cast<PCRE2_SPTR>(expression.constData()), PCRE2_SIZE(expression.size()),
                                  0, &errorCode, &errorOffset, nullptr));
        if (!fCode) {
            fError = EngineMessage(errorCode);
            return;
        }
        // Sized from the expression's capture count, and reused by every match of this pattern.
        fMatchData.reset(pcre2_match_data_create_from_pattern(fCode.get(), nullptr));
        if (!fMatchData) {
            fCode.reset();
            fError = EngineMessage(PCRE2_ERROR_NOMEMORY);
            return;
        }
        // Without JIT support the interpreter runs the same expression.
        fJit = pcre2_jit_compile(fCode.get(), PCRE2_JIT_COMPLETE) == 0;
    }

    // The number as the engine reads it: its UTF-16 data, never null.
    struct TSubject
    {
        explicit TSubject(const QString &number)
            : Data(number.isEmpty() ? Empty : reinterpret_cast<PCRE2_SPTR>(number.constData())),
              Length(PCRE2_SIZE(number.size()))
        {
        }
        static constexpr PCRE2_UCHAR Empty[1] = {0};
        PCRE2_SPTR Data;
        PCRE2_SIZE Length;
    };

    bool Matches(const TSubject &subject) const
    {
        // A pattern that did not compile throws its stored reason on every match, not only the
        // first.
        if (!fCode) [[unlikely]]
            Fail(fError);
        const int rc = fJit
                           ? pcre2_jit_match(fCode.get(), subject.Data, subject.Length, 0, 0, fMatchData.get(), nullptr)
                           : pcre2_match(fCode.get(), subject.Data, subject.Length, 0, 0, fMatchData.get(), nullptr);
        // A return of 0 means a match whose captures did not all fit. Only the fact of the match
        // is used, so it counts as true.
        if (rc >= 0)
            return true;
        if (rc != PCRE2_ERROR_NOMATCH) [[unlikely]]
            Fail(EngineMessage(rc)); // match or depth limit: unusable for this number
        return false;
    }

    // The engine's reason when the expression did not compile; empty otherwise.
    const QString &CompileError() const { return fError; }

private:
    [[noreturn]] Q_DECL_COLD_FUNCTION Q_NEVER_INLINE void Fail(const QString &reason) const
    {
        throw Exception(InvalidPatternMessage(fPatternString, reason));
    }

    QString fPatternString;
    QString fError;
    bool fJit = false;
    std::unique_ptr<pcre2_code, CodeDeleter> fCode;
    std::unique_ptr<pcre2_match_data, MatchDataDeleter> fMatchData;
};

TDialPattern::TDialPattern() = default;
TDialPattern::~TDialPattern() = default;

// fCompiled is left out, so the copy starts uncompiled and compiles its own expression on first
// use.
TDialPattern::TDialPattern(const TDialPattern &other)
    : fName(other.fName), fPatternString(other.fPatternString), fRule(other.fRule), fIsEnabled(other.fIsEnabled),
      fIsFinal(other.fIsFinal)
{
}

TDialPattern &TDialPattern::operator=(const TDialPattern &other)
{
    if (this != &other) {
        fName = other.fName;
        fPatternString = other.fPatternString;
        fRule = other.fRule;
        fIsEnabled = other.fIsEnabled;
        fIsFinal = other.fIsFinal;
        // The pattern string may have changed, so the old expression is dropped rather than kept
        // for the wrong text.
        fCompiled.reset();
    }
    return *this;
}

TDialPattern::TDialPattern(TDialPattern &&other) noexcept = default;
TDialPattern &TDialPattern::operator=(TDialPattern &&other) noexcept = default;

void TDialPattern::SetPatternString(const QString &patternString)
{
    // Setting the same text again keeps the compiled form, so no recompile happens.
    if (patternString == fPatternString)
        return;
    fPatternString = patternString;
    fCompiled.reset();
}

const TDialPattern::TCompiled &TDialPattern::Compiled() const
{
    // Compiles once. A failed compile is cached too, as the reason in TCompiled, so a bad pattern
    // is not compiled again.
    if (!fCompiled) [[unlikely]]
        fCompiled = std::make_unique<TCompiled>(fPatternString);
    return *fCompiled;
}

bool TDialPattern::Matches(const QString &phoneNumber) const
{
    return Compiled().Matches(TCompiled::TSubject(phoneNumber));
}

QString TDialPattern::PatternError() const
{
    const QString &reason = Compiled().CompileError();
    return reason.isEmpty() ? QString() : InvalidPatternMessage(fPatternString, reason);
}

bool TDialPattern::OperateString(QString &phoneNumber) const
{
    // Unlike RunPlan, this does not look at IsEnabled.
    if (!Matches(phoneNumber))
        return true;
    // With no rule the number stays as it is, but a final pattern still stops the run.
    if (fRule)
        phoneNumber = fRule->ApplyRule(phoneNumber);
    return !fIsFinal;
}

QString TDialPattern::RunPlan(const QList<TDialPattern> &plan, QString phoneNumber)
{
    // The same steps as OperateString, with the number's data read again
    // only after a rule has changed it.
    TCompiled::TSubject subject(phoneNumber);
    for (const TDialPattern &pattern : plan) {
        if (!pattern.fIsEnabled || !pattern.Compiled().Matches(subject))
            continue;
        if (pattern.fRule) {
            phoneNumber = pattern.fRule->ApplyRule(phoneNumber);
            subject = TCompiled::TSubject(phoneNumber);
        }
        // Checked only after a match, so a final pattern that does not match never stops the run.
        if (pattern.fIsFinal)
            break;
    }
    return phoneNumber;
}

QString TDialPattern::PatternLanguageHelp()
{
    return Pagora::tr("The pattern must match the whole number. \"x\" is any digit, \"z\" a digit from 1 to 9, "
                      "\"n\" a digit from 2 to 9, \".\" one or more digits; every other character stands for "
                      "itself, and ( | ) [ ] ? { } group and repeat.\n"
                      "Examples: \"0049.\" matches every number that starts with 0049; \"+491(5|6|7)x.\" every "
                      "German mobile number in international form.");
}

QString TDialPattern::ToRegularExpression(const QString &patternString)
{
    // Lower-casing lets "X", "Z" and "N" work as wildcards. It also lower-cases every literal
    // letter in the pattern.
    const QString lower = patternString.toLower();
    QString result;
    result.reserve(lower.size() * 2 + 2);
    result += u'^';
    for (const QChar c : lower) {
        switch (c.unicode()) {
        // For example, "0049." becomes "^0049\d+$", and "+491(5|6|7)x." becomes
        // "^\+491(5|6|7)\d\d+$".
        case u'x':
            result += "\\d"_L1;
            break;
        case u'z':
            result += "[1-9]"_L1;
            break;
        case u'n':
            result += "[2-9]"_L1;
            break;
        case u'.':
            result += "\\d+"_L1;
            break;
        // These four are escaped so they stand for themselves. Other metacharacters, such as "(",
        // "|", "[", "?" and "{", pass through unchanged as expression syntax.
        case u'+':
            result += "\\+"_L1;
            break;
        case u'*':
            result += "\\*"_L1;
            break;
        case u'$':
            result += "\\$"_L1;
            break;
        case u'^':
            result += "\\^"_L1;
            break;
        default:
            result += c;
        }
    }
    // The two anchors make the pattern match only the whole number, never a part of it.
    result += u'$';
    return result;
}
