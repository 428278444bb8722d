/*
 * One state machine is built on first use and shared by everyone who asks. Its states come from
 * the clips, and the transitions refer to them by the clips' names, so the two must agree.
 */
#include "content/models/people/PersonController.h"

#include "content/models/people/Gaits.h"
#include "content/models/people/Gestures.h"

namespace content {
namespace {

using engine::AnimatorController;

// Seconds of blending.
constexpr float QUICK = 0.15f;
constexpr float CALM = 0.28f;

engine::ControllerPtr BuildController() {
    constexpr std::string_view ANY = AnimatorController::ANY_STATE;
    AnimatorController states;
    states.AddBool("Walk").AddBool("Run").AddBool("Pay").AddBool("Typing");
    states.AddTrigger("Arguing").AddTrigger("Bye").AddInteger("ByeIndex");
    for (const engine::ClipPtr& clip : {IdleClip(Habit::LooksAround), WalkClip({}), RunClip(), TypeClip(), PayClip(),
                                        ArgueClip(), WaveClip(), CheerClip()}) {
        states.AddState(clip);
    }

    // Typing can start from any state, and the gaits below require it to be off, so a seated
    // person does not walk away.
    states.AddTransition(ANY, "Type", {{"Typing"}}, CALM);
    states.AddTransition("Type", "Idle", {{"Typing", false}}, CALM);

    // The two gaits differ in the value of "Run", so their conditions never hold together, and
    // changing it switches gait directly.
    states.AddTransition(ANY, "Run", {{"Walk"}, {"Run"}, {"Typing", false}}, QUICK);
    states.AddTransition(ANY, "Walk", {{"Walk"}, {"Run", false}, {"Typing", false}}, QUICK);
    states.AddTransition("Run", "Idle", {{"Walk", false}}, CALM);
    states.AddTransition("Walk", "Idle", {{"Walk", false}}, CALM);

    // Paying starts only from "Idle", so someone still walking passes through that state first.
    states.AddTransition("Idle", "Pay", {{"Pay"}}, CALM);
    states.AddTransition("Pay", "Idle", {{"Pay", false}}, CALM);
    // "ByeIndex" chooses the goodbye and must be right when "Bye" fires; values other than 0 and 1
    // match neither.
    states.AddTransition(ANY, "Wave", {{"Bye"}, {"ByeIndex", 0}}, CALM);
    states.AddTransition(ANY, "Cheer", {{"Bye"}, {"ByeIndex", 1}}, CALM);
    states.AddTransition(ANY, "Argue", {{"Arguing"}}, QUICK);
    // A second mistake starts the scolding afresh, rather than leaving it to follow the goodbye.
    states.AddTransition("Argue", "Argue", {{"Arguing"}}, QUICK);
    // These need no condition: each gesture returns to "Idle" when its clip ends.
    for (const char* gesture : {"Argue", "Wave", "Cheer"}) {
        states.AddTransitionAtEnd(gesture, "Idle", {}, CALM);
    }
    return states.Share();
}

} // namespace

engine::ControllerPtr PersonController() {
    static const engine::ControllerPtr controller = BuildController();
    return controller;
}

} // namespace content
