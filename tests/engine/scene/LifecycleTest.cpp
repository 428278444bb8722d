/*
 * Checks when a scene calls its components, by letting witnesses write into one shared list of
 * calls that the tests drain and compare in full. Most tests add witnesses, advance frames or
 * change a state, and then expect the exact sequence, so a callback too many fails as surely as a
 * missing one. The last test compares poses instead.
 */
#include "engine/scene/Time.h"
#include "tests/support/EngineTest.h"

using namespace engine;
using support::Near;

namespace {

using Calls = std::vector<std::string>;

/// Notes each callback as "name callback".
class Witness : public Component {
public:
    Witness(Calls& calls, std::string name) : _calls(calls), _name(std::move(name)) {}

    // Runs inside OnCreate, after the note and before the component could be enabled, so a test
    // can interfere at that very moment.
    Action whenCreated;

private:
    void OnCreate() override {
        Note("create");
        if (whenCreated) {
            whenCreated();
        }
    }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void Update() override { Note("update"); }
    void LateUpdate() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnPause(bool paused) override { Note(paused ? "pause" : "resume"); }
    void Note(const std::string& callback) { _calls.push_back(_name + " " + callback); }

    Calls& _calls;
    std::string _name;
};

// A type of its own, so that RunEarly can single it out from plain witnesses.
class EarlyWitness : public Witness {
    using Witness::Witness;
};

/// Comes first among the bases, so that it outlives the scene that writes into it.
struct CallRecord {
    Calls calls;
};

class Lifecycle : protected CallRecord, public support::EngineTest {
protected:
    Witness& AddWitness(engine::Scene& scene, const std::string& name) {
        return scene.AddObject(name).Add<Witness>(calls, name);
    }
    // Empties the list as it returns it, so each expectation covers just the calls since the last
    // one.
    Calls Drain() { return std::exchange(calls, {}); }
};

} // namespace

TEST_F(Lifecycle, CallbacksComeInOrderWithTheEarlyOnesFirst) {
    Load([&](engine::Scene& scene) {
        AddWitness(scene, "a");
        scene.AddObject("b").Add<EarlyWitness>(calls, "b");
        scene.RunEarly<EarlyWitness>();
        EXPECT_EQ(calls, Calls{}) << "nothing runs while the scene is built";
    });
    // Object by object here: b is created and enabled before a gets its turn, although a was added
    // first. The step below goes phase by phase instead.
    EXPECT_EQ(Drain(), (Calls{"b create", "b enable", "a create", "a enable"}));
    Step();
    EXPECT_EQ(Drain(), (Calls{"b start", "a start", "b update", "a update", "b late", "a late"}));
}

TEST_F(Lifecycle, WhatIsHiddenOrDisabledBeforeItsTurnWaits) {
    // Both references live outside the building function, because the hook that uses them runs
    // after that function has returned.
    Ref<Witness> shy;
    Ref<Witness> hidden;
    Load([&](engine::Scene& scene) {
        shy = AddWitness(scene, "shy");
        hidden = AddWitness(scene, "hidden");
        shy->whenCreated = [&] {
            // Shy's turn comes first, so it is created but never enabled, and the hidden one is
            // not even created.
            shy->SetEnabled(false);
            hidden->Object().SetActive(false);
        };
    });
    Step();
    EXPECT_EQ(Drain(), Calls{"shy create"});

    // Activation catches up on creation and enabling at once, without waiting for a frame.
    hidden->Object().SetActive(true);
    EXPECT_EQ(Drain(), (Calls{"hidden create", "hidden enable"}));
    // Disabled before its first frame, it never starts, so only "hidden disable" turns up below.
    hidden->SetEnabled(false);
    // The second round shows that enabling is repeated while starting happens once.
    for (int time = 0; time < 2; ++time) {
        shy->SetEnabled(true);
        Step();
        shy->SetEnabled(false);
        Step();
    }
    EXPECT_EQ(Drain(), (Calls{"hidden disable", "shy enable", "shy start", "shy update", "shy late", "shy disable",
                              "shy enable", "shy update", "shy late", "shy disable"}));
}

TEST_F(Lifecycle, DestructionComesAtTheEndOfTheFrameAndEmptiesEveryReference) {
    const Ref<SceneObject> parent = Scene().AddObject("parent");
    const Ref<Witness> child = parent->AddChild("child").Add<Witness>(calls, "child");
    Step();
    Drain();

    // The child is doomed twice, by itself and through its parent, and the parent is destroyed
    // twice; the callbacks must still come once.
    child->Object().Destroy();
    parent->Destroy();
    parent->Destroy();
    EXPECT_TRUE(child);
    Step();
    EXPECT_EQ(Drain(), (Calls{"child update", "child late", "child disable", "child destroy"}));
    EXPECT_FALSE(parent);
    EXPECT_FALSE(child);
    EXPECT_EQ(Scene().ObjectCount(), 0U);
}

TEST_F(Lifecycle, APauseRunsPendingStartsAndStopsTimeUntilItsLastReasonGoes) {
    AddWitness(Scene(), "a");
    Drain();
    // The first reason starts the witness and then pauses it. The second adds no call, and lifting
    // the first changes nothing while Background remains.
    App().SetPaused(PauseReason::Advertisement, true);
    App().SetPaused(PauseReason::Background, true);
    App().SetPaused(PauseReason::Advertisement, false);
    Wait(1);
    EXPECT_EQ(Time::Now(), 0);
    App().SetPaused(PauseReason::Background, false);
    EXPECT_EQ(Drain(), (Calls{"a start", "a pause", "a resume"}));

    // A frame of 30 seconds counts as no more than the longest allowed, so a long stall does not
    // throw the game far ahead.
    App().Step(30);
    EXPECT_FLOAT_EQ(Time::Now(), Time::LONGEST_FRAME);
}

TEST_F(Lifecycle, AReloadEndsTheOldSceneBeforeItBeginsTheNew) {
    Load([&](engine::Scene& scene) { AddWitness(scene, "a"); });
    Step();
    Drain();
    App().RequestReload();
    Step();
    // The old frame runs to its end first. The new witness comes from running the building
    // function again, and it has no start yet, as that waits for the next frame.
    EXPECT_EQ(Drain(), (Calls{"a update", "a late", "a disable", "a destroy", "a create", "a enable"}));
}

TEST_F(Lifecycle, ReparentingKeepsTheWorldPoseAndSurvivesAZeroScale) {
    SceneObject& parent = Scene().AddObject("parent", {1, 2, 3}, {0, 90, 0});
    parent.SetLocalScale(Vec3(2));
    SceneObject& child = Scene().AddObject("child", {5, 0, 0}, {10, 20, 0});
    child.SetParent(&parent);
    EXPECT_TRUE(Near(child.Position(), {5, 0, 0}));
    EXPECT_TRUE(Near(child.Euler(), {10, 20, 0}, 0.01f));
    // Half the size under a parent of scale 2 keeps the world scale at 1.
    EXPECT_TRUE(Near(child.LocalScale(), Vec3(0.5f)));

    parent.SetLocalPosition({2, 2, 3});
    // The parent moved by 1 along x, from 1 to 2, and takes the child from 5 to 6.
    EXPECT_TRUE(Near(child.Position(), {6, 0, 0}));

    // Keeping the world scale under a parent of scale 0 would mean dividing by zero, and a single
    // NaN would spread through the whole pose.
    parent.SetLocalScale(Vec3(0));
    child.SetParent(nullptr);
    child.SetParent(&parent);
    EXPECT_TRUE(IsFinite(child.Position()) && IsFinite(child.LocalScale()) && IsFinite(child.Forward()));
}
