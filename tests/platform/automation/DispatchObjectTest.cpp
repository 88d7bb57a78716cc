// Objects whose members are defined by name: how properties and methods are
// found and called, and how an unknown or read-only member fails.

#include "automation/DispatchObject.h"

#include "automation/AutomationError.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

// Each test gets a fresh object with three members: a computed property that has only a getter, a
// stored value, and a method that records its arguments in fArguments.
class DispatchObjectTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        fObject->DefineProperty(u"MajorVersion"_s, [] { return TAutomationValue(8); });
        // DefineValue gives a member that can be set, unlike the getter-only property above it,
        // which the tests show refusing writes.
        fObject->DefineValue(u"BodyText"_s, u"initial"_s);
        // The method captures this in order to record its arguments, so the object must not call
        // it after the fixture is gone.
        fObject->DefineMethod(u"Login"_s, [this](const TAutomationArgs &args) {
            fArguments = args;
            return TAutomationValue(u"account"_s);
        });
    }

    std::shared_ptr<TDispatchObject> fObject = std::make_shared<TDispatchObject>();
    TAutomationArgs fArguments;
};

TEST_F(DispatchObjectTest, NamesIgnoreLetterCase)
{
    EXPECT_EQ(fObject->GetProperty(u"majorversion"_s).ToInteger(), 8);
    fObject->SetProperty(u"BODYTEXT"_s, u"Hello"_s);
    EXPECT_EQ(fObject->GetProperty(u"bodyText"_s).ToText(), u"Hello"_s);
    EXPECT_EQ(fObject->Invoke(u"LOGIN"_s, {u"x"_s}).ToText(), u"account"_s);
    // The arguments reach the method unchanged.
    EXPECT_EQ(fArguments, (TAutomationArgs{u"x"_s}));
}

TEST_F(DispatchObjectTest, MethodsWithoutArgumentsReadLikePropertiesAndBack)
{
    // Reading a method as a property calls it with no arguments, which leaves fArguments empty.
    // Invoking a property with no arguments reads it; invoking it with any argument throws.
    EXPECT_EQ(fObject->GetProperty(u"Login"_s).ToText(), u"account"_s);
    EXPECT_TRUE(fArguments.isEmpty());
    EXPECT_EQ(fObject->Invoke(u"MajorVersion"_s, {}).ToInteger(), 8);
    // A property takes no arguments.
    EXPECT_THROW(fObject->Invoke(u"MajorVersion"_s, {1}), EAutomationError);
}

TEST_F(DispatchObjectTest, UnknownAndReadOnlyMembersFailWithTheirName)
{
    // messageOf turns a thrown error into its message so each case can compare it. When nothing is
    // thrown it returns "(no error)", which shows up as a mismatch.
    const auto messageOf = [](auto &&call) {
        try {
            call();
        } catch (const EAutomationError &e) {
            return e.Message();
        }
        return u"(no error)"_s;
    };
    EXPECT_EQ(messageOf([&] { fObject->GetProperty(u"Quit"_s); }), EAutomationError::UnknownMemberMessage(u"Quit"_s));
    EXPECT_EQ(messageOf([&] { fObject->Invoke(u"Quit"_s, {}); }), EAutomationError::UnknownMemberMessage(u"Quit"_s));
    EXPECT_EQ(messageOf([&] { fObject->SetProperty(u"Quit"_s, 1); }),
              EAutomationError::UnknownMemberMessage(u"Quit"_s));
    // Setting a getter-only property or a method is refused as read-only, and the refused set
    // leaves the property's value at 8.
    EXPECT_EQ(messageOf([&] { fObject->SetProperty(u"MajorVersion"_s, 9); }),
              EAutomationError::ReadOnlyMemberMessage(u"MajorVersion"_s));
    EXPECT_EQ(messageOf([&] { fObject->SetProperty(u"Login"_s, 1); }),
              EAutomationError::ReadOnlyMemberMessage(u"Login"_s));
    EXPECT_EQ(fObject->GetProperty(u"MajorVersion"_s).ToInteger(), 8);
}

TEST_F(DispatchObjectTest, AMemberMayRedefineMembersWhileItRuns)
{
    // Redefining Reset inside its own call must not disturb the running call: that call returns 1,
    // and the next call finds the new definition, which returns 2.
    fObject->DefineMethod(u"Reset"_s, [this](const TAutomationArgs &) {
        fObject->DefineMethod(u"Reset"_s, [](const TAutomationArgs &) { return TAutomationValue(2); });
        return TAutomationValue(1);
    });
    EXPECT_EQ(fObject->Invoke(u"Reset"_s, {}).ToInteger(), 1);
    EXPECT_EQ(fObject->Invoke(u"Reset"_s, {}).ToInteger(), 2);
}

} // namespace
