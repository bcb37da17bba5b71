/*
 * Checks how the container registers objects, finds them by class, interface or id, and fills the
 * fields that injectable objects declare. Tests wrap an object in a ContainerRegistry to register
 * it, then either look it up or pass an injectable to Inject, which calls DeclareInjections to
 * learn the fields. Objects mostly live on the test's stack and are registered by address, so the
 * container does not own them.
 */
#include "src/frameworks/injection/DiContainer.h"

#include "src/frameworks/injection/IInitializable.h"
#include "src/frameworks/injection/IInjectable.h"
#include "src/frameworks/injection/InjectionFields.h"

#include "platform/core/Log.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace Kestrane::InjectionFramework
{
namespace
{

class IWeapon
{
public:
    virtual ~IWeapon() = default;
    virtual int Power() const = 0;
};
ORB_INTERFACE(IWeapon);

class Cannon : public Platform::Object, public IWeapon
{
public:
    explicit Cannon(int power = 1) : m_power(power) {}
    int Power() const override { return m_power; }

private:
    int m_power;
};

// A class derived from a registered class: found by its own class and interfaces, never by `Cannon`.
class BigCannon final : public Cannon
{
public:
    BigCannon() : Cannon(10) {}
};

class Plain final : public Platform::Object
{
};

// Covers three kinds of field in one class: the container itself, a single interface and a list of
// all its implementations.
class Armoury final : public Platform::Object, public IInjectable, public IInitializable
{
public:
    void DeclareInjections(InjectionFields& fields) override
    {
        // The order matters to the failure test: the container field comes first, so it is already
        // filled when the missing weapon stops the injection.
        fields.Inject(container).Inject(weapon).Inject(weapons);
    }
    void Init() override { ++initCount; }

    DiContainer* container = nullptr;
    IWeapon* weapon = nullptr;
    std::vector<IWeapon*> weapons;
    int initCount = 0;
};

class NeedsPlain final : public Platform::Object, public IInjectable
{
public:
    void DeclareInjections(InjectionFields& fields) override
    {
        ++declareCalls;
        fields.Inject(plain);
    }
    Plain* plain = nullptr;
    int declareCalls = 0;
};

class NoFields final : public Platform::Object, public IInjectable
{
public:
    void DeclareInjections(InjectionFields&) override { ++declareCalls; }
    // Static because the test counts calls across two objects of the class, which a member per
    // object could not show.
    static inline int declareCalls = 0;
};

// Returns an empty string when nothing is thrown, so comparing the result with a message also
// fails if the call unexpectedly succeeds.
std::string ErrorOf(const std::function<void()>& call)
{
    try
    {
        call();
    }
    catch (const std::exception& e)
    {
        return e.what();
    }
    return {};
}

TEST(DiContainer, AFieldOfTheContainerTypeReceivesTheContainerItself)
{
    DiContainer container;
    Cannon cannon;
    // Armoury also requires a weapon, and without this registration Inject would throw.
    container.RegisterInstance(ContainerRegistry(cannon));
    Armoury armoury;
    container.Inject(&armoury);
    EXPECT_EQ(armoury.container, &container);
}

TEST(DiContainer, FindsAnObjectByItsClassAndInterfacesButNotByItsBaseClass)
{
    DiContainer container;
    BigCannon big;
    container.RegisterInstance(ContainerRegistry(big));
    EXPECT_EQ(&container.Get<BigCannon>(), &big);
    EXPECT_EQ(&container.Get<IWeapon>(), &big);
    // A Cannon lookup does not find the BigCannon, although the cast would be valid: class lookups
    // go by the exact class, and only interfaces reach across classes.
    EXPECT_EQ(ErrorOf([&] { container.Get<Cannon>(); }),
              "[InjectionFramework] <color=red>Cannon</color> not found in DiContainer");
}

TEST(DiContainer, LookupReturnsTheEarliestRegistrationStillPresentAndGetAllKeepsOrder)
{
    DiContainer container;
    Cannon first(1);
    Cannon second(2);
    container.RegisterInstance(ContainerRegistry(first));
    container.RegisterInstance(ContainerRegistry(second));
    EXPECT_EQ(&container.Get<IWeapon>(), &first);
    EXPECT_EQ(container.GetAll<IWeapon>(), (std::vector<IWeapon*>{&first, &second}));

    container.Unregister(ContainerRegistry(first));
    // The later registration moves up once the first is removed; it did not have to be registered
    // again.
    EXPECT_EQ(&container.Get<IWeapon>(), &second);
}

TEST(DiContainer, SameObjectTwiceWithoutIdUnregisteredOnceLeavesOneRegistration)
{
    DiContainer container;
    Cannon cannon;
    container.RegisterInstance(ContainerRegistry(cannon));
    // Without an id a repeated registration is neither refused nor merged, so each one needs its
    // own Unregister.
    container.RegisterInstance(ContainerRegistry(cannon));
    EXPECT_EQ(container.GetAll<Cannon>().size(), 2u);
    container.Unregister(ContainerRegistry(cannon));
    EXPECT_EQ(container.GetAll<Cannon>(), std::vector<Cannon*>{&cannon});
}

TEST(DiContainer, IdsAreLookedUpApartFromIdlessRegistrations)
{
    DiContainer container;
    Cannon plain(1);
    Cannon named(2);
    container.RegisterInstance(ContainerRegistry(plain));
    container.RegisterInstance(ContainerRegistry(named, std::string("Main")));
    EXPECT_EQ(&container.Get<Cannon>(std::string("Main")), &named);
    EXPECT_EQ(&container.Get<Cannon>(), &plain);
    // GetAll ignores ids and lists both kinds, while Get without an id skips the named object.
    EXPECT_EQ(container.GetAll<Cannon>(), (std::vector<Cannon*>{&plain, &named}));
    // As long as some Cannon is registered under an id, the message for an unknown id names that
    // id. Compare the shorter message at the end of this test.
    EXPECT_EQ(ErrorOf([&] { container.Get<Cannon>(std::string("Other")); }),
              "[InjectionFramework] <color=red>Cannon</color> with id: <color=red>Other</color> not found in DiContainer");

    // The registry passed here carries the same id as at registration, which picks the named entry
    // and leaves the other alone.
    container.Unregister(ContainerRegistry(named, std::string("Main")));
    EXPECT_EQ(&container.Get<Cannon>(), &plain);
    // With the id table gone, a lookup by id fails like one without id, id-less registrations or not.
    EXPECT_EQ(ErrorOf([&] { container.Get<Cannon>(std::string("Main")); }),
              "[InjectionFramework] <color=red>Cannon</color> not found in DiContainer");
}

TEST(DiContainer, ASecondObjectUnderATakenIdFails)
{
    DiContainer container;
    Cannon a;
    Cannon b;
    container.RegisterInstance(ContainerRegistry(a, std::string("X")));
    // Ids are unique within a class, unlike registrations without an id, which may repeat.
    EXPECT_THROW(container.RegisterInstance(ContainerRegistry(b, std::string("X"))), std::logic_error);
}

TEST(DiContainer, AClassWithoutFieldsIsRememberedAndSkipped)
{
    DiContainer container;
    NoFields first;
    NoFields second;
    // The counter is static and outlives a test run, so it starts from zero here.
    NoFields::declareCalls = 0;
    container.Inject(&first);
    container.Inject(&second);
    // The first object shows that the class declares nothing, so the second is skipped without
    // asking. A class must therefore not declare fields for some of its objects only.
    EXPECT_EQ(NoFields::declareCalls, 1);
}

TEST(DiContainer, AMissingArrayElementFailsTheInjectionWithBothMessages)
{
    DiContainer container;
    Armoury armoury;
    // Capturing starts before the call, because the failure is reported in two places: the
    // exception names the type not found, and the log names the class being injected.
    Platform::LogCapture log;
    EXPECT_EQ(ErrorOf([&] { container.Inject(&armoury); }),
              "[InjectionFramework] <color=red>IWeapon</color> not found in DiContainer");
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Error, "[InjectionFramework] Injection error in <color=orange>Armoury</color>"));
    EXPECT_EQ(armoury.container, &container);  // fields filled before the failure keep their values
}

TEST(DiContainer, InjectingAgainOverwritesWithTheCurrentRegistrations)
{
    DiContainer container;
    Plain one;
    Plain two;
    container.RegisterInstance(ContainerRegistry(one));
    NeedsPlain needs;
    container.Inject(&needs);
    EXPECT_EQ(needs.plain, &one);
    // Removed before the other is added, because a lookup returns the earliest registration and
    // would otherwise still give the first object.
    container.Unregister(ContainerRegistry(one));
    container.RegisterInstance(ContainerRegistry(two));
    container.Inject(&needs);
    EXPECT_EQ(needs.plain, &two);
}

TEST(DiContainer, InjectingNullIsAnError)
{
    DiContainer container;
    EXPECT_THROW(container.Inject(nullptr), std::invalid_argument);
}

TEST(DiContainer, CreateFromNewRegistersAndInjectsButDoesNotInit)
{
    DiContainer container;
    Cannon cannon;
    container.RegisterInstance(ContainerRegistry(cannon));
    // The caller owns the new object through the unique_ptr, and the container only has it
    // registered. Its fields are filled by the time it is returned.
    std::unique_ptr<Armoury> armoury = container.CreateFromNew<Armoury>();
    EXPECT_EQ(armoury->weapon, &cannon);
    // Running Init is left to other code, so an object made this way is injected but not yet
    // initialised.
    EXPECT_EQ(armoury->initCount, 0);
    EXPECT_EQ(&container.Get<Armoury>(), armoury.get());
    EXPECT_EQ(&container.Get<IInitializable>(), armoury.get());
    // The pointer is declared after the container and so destroyed before it. Unregistering first
    // keeps the container from holding a dead object.
    container.Unregister(ContainerRegistry(*armoury));
}

TEST(DiContainer, GetAllInstancesListsEachObjectOnce)
{
    DiContainer container;
    Cannon cannon;
    container.RegisterInstance(ContainerRegistry(cannon));
    container.RegisterInstance(ContainerRegistry(cannon, std::string("id")));
    const auto all = container.GetAllInstances();
    // The container lists itself first although the test never registered it. The cannon appears
    // once despite its two registrations, with and without an id.
    EXPECT_EQ(all, (std::vector<Platform::Object*>{&container, &cannon}));
}

}  // namespace
}  // namespace Kestrane::InjectionFramework

namespace Kestrane::InjectionFramework
{
namespace
{

class MaybeArmed final : public Platform::Object, public IInjectable
{
public:
    void DeclareInjections(InjectionFields& fields) override { fields.InjectOptional(weapon).InjectOptional(arsenal); }
    IWeapon* weapon = reinterpret_cast<IWeapon*>(0x1);  // proves the field is written either way
    // The made-up address is only there to be replaced and must never be dereferenced. The list
    // starts with one entry so that an empty result proves it was cleared.
    std::vector<IWeapon*> arsenal{reinterpret_cast<IWeapon*>(0x1)};
};

TEST(DiContainer, AnOptionalFieldIsNullWithoutARegistrationAndFilledWithOne)
{
    DiContainer container;
    MaybeArmed maybe;
    // Nothing is registered, which would make a required field throw; optional ones are set to
    // null or emptied instead.
    container.Inject(&maybe);
    EXPECT_EQ(maybe.weapon, nullptr);
    EXPECT_TRUE(maybe.arsenal.empty());
    Cannon cannon;
    container.RegisterInstance(ContainerRegistry(cannon));
    // Optional fields are looked up again on a repeated Inject, so a null from the first pass does
    // not stick.
    container.Inject(&maybe);
    EXPECT_EQ(maybe.weapon, &cannon);
    EXPECT_EQ(maybe.arsenal, std::vector<IWeapon*>{&cannon});
    // TryGet returns null where Get would throw, and it does not fall back to the cannon
    // registered without an id.
    EXPECT_EQ(container.TryGet<Cannon>(std::string("nope")), nullptr);
}

}  // namespace
}  // namespace Kestrane::InjectionFramework
