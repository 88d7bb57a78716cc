// The registry of creatable program identifiers: an unregistered identifier
// fails like a class that is not installed, a registration lasts as long as
// its guard, and each creation makes a new object.

#include "automation/AutomationRegistry.h"

#include "automation/AutomationError.h"
#include "automation/DispatchObject.h"
#include "automation/ServerRegistration.h"
#include "support/TempSettingsStore.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

// The identifier every test here uses; the lookups below spell it in other letter cases and must
// still find it.
const QString kProgramId = u"Velmar.TestObject"_s;

TEST(AutomationRegistry, AnUnregisteredIdentifierIsAClassThatIsNotInstalled)
{
    // No registration for the identifier exists when this test runs, so it must not be known.
    EXPECT_FALSE(TAutomationRegistry::IsRegistered(kProgramId));
    try {
        // Creating an unknown identifier throws rather than returning an empty value, and the
        // message quotes the identifier as it was given.
        TAutomationRegistry::CreateObject(kProgramId);
        ADD_FAILURE() << "created an object nobody registered";
    } catch (const EAutomationError &e) {
        EXPECT_EQ(e.Message(), u"No program on this computer provides the automation object \"Velmar.TestObject\"."_s);
    }
}

TEST(AutomationRegistry, RegistrationLastsAsLongAsItsGuard)
{
    int made = 0;
    {
        // The factory counts its calls in made, and each object captures the count by value when
        // it is created, so the first object reports 1 and the second reports 2.
        const TAutomationRegistration registration(kProgramId, [&made] {
            ++made;
            auto object = std::make_shared<TDispatchObject>();
            object->DefineProperty(u"Number"_s, [made] { return TAutomationValue(made); });
            return object;
        });
        // Lookup ignores letter case, so this spelling finds the registration made under
        // kProgramId.
        EXPECT_TRUE(TAutomationRegistry::IsRegistered(u"VELMAR.testobject"_s));
        const TAutomationValue first = TAutomationRegistry::CreateObject(kProgramId);
        const TAutomationValue second = TAutomationRegistry::CreateObject(u"velmar.TESTOBJECT"_s);
        EXPECT_EQ(first.Get(u"Number"_s).ToInteger(), 1);
        EXPECT_EQ(second.Get(u"Number"_s).ToInteger(), 2);
        // Two creations give two distinct objects, and values that hold objects compare by
        // identity.
        EXPECT_NE(first, second);
    }
    // Once the guard's scope closes, the identifier is unknown again and creation throws. made
    // stays at 2, so that failed creation did not call the factory.
    EXPECT_FALSE(TAutomationRegistry::IsRegistered(kProgramId));
    EXPECT_THROW(TAutomationRegistry::CreateObject(kProgramId), EAutomationError);
    EXPECT_EQ(made, 2);
}

TEST(AutomationRegistry, AFactoryMayGiveNoObjectOrFail)
{
    {
        // A factory that returns a null pointer yields an empty value, not an error.
        const TAutomationRegistration registration(kProgramId, [] { return TAutomationObjectPtr(); });
        EXPECT_TRUE(TAutomationRegistry::CreateObject(kProgramId).IsEmpty());
    }
    {
        // An EAutomationError thrown by a factory reaches the caller with its message unchanged.
        const TAutomationRegistration registration(
            kProgramId, []() -> TAutomationObjectPtr { throw EAutomationError(u"server busy"_s); });
        try {
            TAutomationRegistry::CreateObject(kProgramId);
            ADD_FAILURE() << "the factory's error was lost";
        } catch (const EAutomationError &e) {
            EXPECT_EQ(e.Message(), u"server busy"_s);
        }
    }
}

} // namespace

// A class registered for the machine with a library path that cannot be loaded must fail with a
// message that names the path. Only the start of the message is checked, not the reason after the
// colon.
TEST(AutomationRegistry, AServerRegisteredForTheMachineThatCannotBeLoadedFailsWithItsReason)
{
    TempSettingsStore store;
    TTypeLibrary library;
    library.name = u"Velmar"_s;
    library.id = QUuid::createUuid();
    library.classes = {{u"Missing"_s, QUuid::createUuid(), u"A server whose library is gone"_s, QString()}};
    // The path lies inside the temporary store, and no file is created there, so loading it fails.
    const QString path = store.Root() + "/gone.so"_L1;
    ASSERT_TRUE(TServerRegistration::Register({&library, &library.classes[0], path, u"Apartment"_s}));

    try {
        TAutomationRegistry::CreateObject(u"Velmar.Missing"_s);
        ADD_FAILURE() << "created an object of a library that does not exist";
    } catch (const EAutomationError &e) {
        EXPECT_TRUE(e.Message().startsWith(u"The automation server \"%1\" could not be loaded: "_s.arg(path)))
            << e.Message().toStdString();
    }

    // Unregistering with the same record removes the entry, and Find no longer reports it.
    ASSERT_TRUE(TServerRegistration::Unregister({&library, &library.classes[0], path, u"Apartment"_s}));
    EXPECT_FALSE(TServerRegistration::Find(u"Velmar.Missing"_s));
}
