#pragma once

#include "engine/animation/AnimationClip.h"

#include <string_view>

namespace engine {

class AnimatorController;

using ControllerPtr = std::shared_ptr<const AnimatorController>;

/// The state machine that animators follow:
///
///     AnimatorController().AddBool("Hit").AddState(rest).AddState(swing)
///         .AddTransition("Rest", "Swing", {{"Hit", true}}, 0.05f)
///         .AddTransition("Swing", "Rest", {{"Hit", false}}, 0.2f).Share()
///
/// Parameters and states are added before the transitions that name them. Of the transitions that could be taken the
/// one added first wins.
class AnimatorController {
public:
    /// As a transition's source: every state but its target.
    static constexpr std::string_view ANY_STATE = "*";
    static constexpr int NONE = -1;

    /// Every parameter starts at 0, which is false. Taking a transition clears the triggers that it asked for.
    struct Parameter {
        std::string name;
        bool isTrigger;
    };

    /// The parameter has that value; a set bool or trigger is 1.
    struct Condition {
        std::string_view parameter;
        int value = 1;
    };

    struct Transition {
        int from; ///< `NONE` for any state
        int to;
        std::vector<std::pair<int, int>> conditions; ///< parameter and value
        float blendSeconds;
        bool waitsForEnd;
    };

    AnimatorController& AddBool(std::string name);
    AnimatorController& AddInteger(std::string name);
    AnimatorController& AddTrigger(std::string name);
    /// A state that plays the clip and bears its name. The first is the default state.
    AnimatorController& AddState(ClipPtr clip);
    AnimatorController& AddTransition(std::string_view from, std::string_view to,
                                      const std::vector<Condition>& conditions, float blendSeconds);
    /// A transition that is only taken as the clip of `from` ends, or ends a round if it loops.
    AnimatorController& AddTransitionAtEnd(std::string_view from, std::string_view to,
                                           const std::vector<Condition>& conditions, float blendSeconds);
    ControllerPtr Share() const { return std::make_shared<const AnimatorController>(*this); }

    const std::vector<Parameter>& Parameters() const { return _parameters; }
    const std::vector<ClipPtr>& States() const { return _states; }
    const std::vector<Transition>& Transitions() const { return _transitions; }
    /// `NONE` when there is no such parameter.
    int ParameterIndex(std::string_view name) const;

private:
    int StateIndex(std::string_view name) const;

    std::vector<Parameter> _parameters;
    std::vector<ClipPtr> _states;
    std::vector<Transition> _transitions;
};

} // namespace engine
