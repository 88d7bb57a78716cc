// Values of the automation layer: the conversions between the kinds and the
// late-bound member access on a value.

#include "automation/AutomationValue.h"

#include "automation/AutomationError.h"
#include "automation/DispatchObject.h"

#include <gtest/gtest.h>

#include <optional>

using namespace Qt::Literals::StringLiterals;

namespace {

using Kind = TAutomationValue::Kind;

TEST(AutomationValue, ConvertsBetweenTheScalarKinds)
{
    // nullopt: the conversion raises a type mismatch.
    struct Row
    {
        TAutomationValue value;
        Kind kind;
        QString text;
        std::optional<qint64> integer;
        std::optional<bool> boolean;
    };
    // Each row gives the kind a value reports, its text, and its integer and boolean conversions.
    // Text converts to an integer when it reads as one after its outer spaces, as " -7 " gives -7.
    // Text converts to a boolean when it is a number (nonzero is true) or reads as true or false,
    // as TRUE and false show. Empty text converts to neither, while the empty value gives 0 and
    // false. The boolean true gives -1 and the text "True".
    const QList<Row> rows = {
        {TAutomationValue(), Kind::Empty, u""_s, 0, false},
        {TAutomationValue(u"42"_s), Kind::Text, u"42"_s, 42, true},
        {TAutomationValue(u" -7 "_s), Kind::Text, u" -7 "_s, -7, true},
        {TAutomationValue(u"0"_s), Kind::Text, u"0"_s, 0, false},
        {TAutomationValue(u"TRUE"_s), Kind::Text, u"TRUE"_s, std::nullopt, true},
        {TAutomationValue(u"false"_s), Kind::Text, u"false"_s, std::nullopt, false},
        {TAutomationValue(u"Anna"_s), Kind::Text, u"Anna"_s, std::nullopt, std::nullopt},
        {TAutomationValue(u""_s), Kind::Text, u""_s, std::nullopt, std::nullopt},
        {TAutomationValue(0x3A1C001E), Kind::Integer, u"974913566"_s, 0x3A1C001E, true},
        {TAutomationValue(qint64(-1)), Kind::Integer, u"-1"_s, -1, true},
        {TAutomationValue(0), Kind::Integer, u"0"_s, 0, false},
        {TAutomationValue(true), Kind::Boolean, u"True"_s, -1, true},
        {TAutomationValue(false), Kind::Boolean, u"False"_s, 0, false},
    };
    for (const Row &row : rows) {
        // The empty value and empty text both print as "", so the empty value gets its own label
        // in the trace.
        SCOPED_TRACE(qPrintable(row.value.IsEmpty() ? u"(empty)"_s : row.value.ToText()));
        EXPECT_EQ(row.value.ValueKind(), row.kind);
        // Only the empty value converts to a null object; each scalar kind throws instead.
        if (row.value.IsEmpty()) {
            EXPECT_EQ(row.value.ToObject(), nullptr);
        } else {
            EXPECT_THROW(row.value.ToObject(), EAutomationError) << "a scalar is no object";
        }
        EXPECT_EQ(row.value.ToText(), row.text);
        if (row.integer) {
            EXPECT_EQ(row.value.ToInteger(), *row.integer);
        } else {
            EXPECT_THROW(row.value.ToInteger(), EAutomationError);
        }
        if (row.boolean) {
            EXPECT_EQ(row.value.ToBoolean(), *row.boolean);
        } else {
            EXPECT_THROW(row.value.ToBoolean(), EAutomationError);
        }
    }
}

TEST(AutomationValue, ObjectsConvertToNothingElseAndCompareByIdentity)
{
    const auto object = std::make_shared<TDispatchObject>();
    // An object value converts only to its object; text, integer and boolean conversions all
    // throw.
    const TAutomationValue value(object);
    EXPECT_EQ(value.ValueKind(), Kind::Object);
    EXPECT_EQ(value.ToObject(), object);
    EXPECT_THROW(value.ToText(), EAutomationError);
    EXPECT_THROW(value.ToInteger(), EAutomationError);
    EXPECT_THROW(value.ToBoolean(), EAutomationError);

    // Equality compares the object held, not its members, so two fresh objects with no members are
    // unequal.
    EXPECT_EQ(value, TAutomationValue(object));
    EXPECT_NE(value, TAutomationValue(std::make_shared<TDispatchObject>()));
    // A null object is an empty value, as a call that returns no object.
    EXPECT_TRUE(TAutomationValue(std::shared_ptr<TDispatchObject>()).IsEmpty());
}

TEST(AutomationValue, ReachesTheMembersOfItsObjectOnly)
{
    // Set and Get reach the object's members, and Call passes its arguments in order. The integer
    // 1 arrives as a value whose text is "1", so the method returns "a+1".
    auto message = std::make_shared<TDispatchObject>();
    message->DefineValue(u"Subject"_s);
    message->DefineMethod(u"Join"_s, [](const TAutomationArgs &args) {
        return TAutomationValue(args.value(0).ToText() + u'+' + args.value(1).ToText());
    });
    const TAutomationValue value(message);
    value.Set(u"Subject"_s, u"SMS"_s);
    EXPECT_EQ(value.Get(u"Subject"_s).ToText(), u"SMS"_s);
    EXPECT_EQ(value.Call(u"Join"_s, {u"a"_s, 1}).ToText(), u"a+1"_s);

    // Neither the empty value nor a text value holds an object, so every member access on them
    // throws. Get's message is the one EAutomationError builds for the member, and that message
    // contains the member's name.
    for (const TAutomationValue &noObject : {TAutomationValue(), TAutomationValue(u"text"_s)}) {
        try {
            noObject.Get(u"Subject"_s);
            ADD_FAILURE() << "no error without an object";
        } catch (const EAutomationError &e) {
            EXPECT_EQ(e.Message(), EAutomationError::ObjectRequiredMessage(u"Subject"_s));
            EXPECT_TRUE(e.Message().contains(u"Subject"_s));
        }
        EXPECT_THROW(noObject.Set(u"Subject"_s, u"x"_s), EAutomationError);
        EXPECT_THROW(noObject.Call(u"Join"_s), EAutomationError);
    }
}

} // namespace
