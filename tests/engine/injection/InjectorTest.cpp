/*
 * Shows what injection must cope with, using two components that need each other. Construct
 * receives the collaborators before OnCreate runs, and Hen records whether that order held. Egg
 * also creates another Hen from inside its own Construct, so a template is injected while the
 * circle is still being closed.
 */
#include "engine/injection/Installer.h"
#include "tests/support/EngineTest.h"

#include <stdexcept>

using namespace engine;

namespace {

class Egg;
class Unbound;

class Hen : public Component {
public:
    // A reference is a required collaborator and a pointer an optional one: Unbound is bound
    // nowhere, so it arrives as null instead of raising an error.
    void Construct(Egg& itsEgg, Unbound* optional) {
        egg = &itsEgg;
        unbound = optional;
    }

    Egg* egg = nullptr;
    Unbound* unbound = nullptr;
    bool hadEggWhenCreated = false;

private:
    void OnCreate() override { hadEggWhenCreated = egg != nullptr; }
};

Hen& BuildHen(SceneObject& root) {
    return root.AddChild("Hen").Add<Hen>();
}

class Egg : public Component, public Initializable {
public:
    void Construct(Hen& itsHen, Injector& injector) {
        hen = &itsHen;
        chick = &injector.Instantiate<Hen>(BuildHen);
    }
    void Initialize() override { ++initializations; }

    Hen* hen = nullptr;
    Hen* chick = nullptr;
    int initializations = 0;
};

class FarmInstaller : public Installer {
    void InstallBindings(Injector& injector) override {
        injector.BindFromScene<Hen>();
        // Binding Egg as Initializable as well is what gets its Initialize called, once per scene.
        injector.BindFromScene<Egg, Initializable>();
    }
};

using Injection = support::EngineTest;

} // namespace

TEST_F(Injection, ReachesCirclesHiddenObjectsAndTemplatesBeforeTheyAreCreated) {
    Load([](engine::Scene& scene) {
        scene.AddObject("Installer").Add<FarmInstaller>();
        scene.AddObject("Hen").Add<Hen>();
        // The egg is inactive and must still be found, injected and initialized.
        scene.AddObject("Egg").Add<Egg>().Object().SetActive(false);
    });
    const Hen& hen = *Scene().Find<Hen>();
    const Egg& egg = *Scene().Find<Egg>();
    EXPECT_EQ(hen.egg, &egg);
    EXPECT_EQ(egg.hen, &hen);
    EXPECT_EQ(hen.unbound, nullptr);
    EXPECT_EQ(egg.initializations, 1);

    EXPECT_TRUE(hen.hadEggWhenCreated);
    EXPECT_TRUE(egg.chick->hadEggWhenCreated);
    EXPECT_TRUE(Scene().GetInjector().Instantiate<Hen>(BuildHen).hadEggWhenCreated);
    EXPECT_EQ(Scene().Instantiate<Hen>(BuildHen).egg, nullptr) << "a plain copy is not injected";
}

TEST_F(Injection, RefusesAMissingCollaborator) {
    // Without an installer nothing provides the Egg that Hen takes by reference, so loading itself
    // must throw.
    EXPECT_THROW(Load([](engine::Scene& scene) { scene.AddObject("Hen").Add<Hen>(); }), std::invalid_argument);
}
