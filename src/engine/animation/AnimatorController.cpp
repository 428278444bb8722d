/*
 * Collects parameters, states and transitions as lists, and turns the names in a transition into
 * indices as it is added. States and parameters must therefore be added before the transitions
 * that name them. The lists only grow at the end, which keeps those indices valid.
 */
#include "engine/animation/AnimatorController.h"

#include "engine/scene/Log.h"

#include <algorithm>

namespace engine {

AnimatorController& AnimatorController::AddBool(std::string name) {
    // A bool is an integer that the animator sets to 0 or 1.
    return AddInteger(std::move(name));
}

AnimatorController& AnimatorController::AddInteger(std::string name) {
    _parameters.push_back({std::move(name), false});
    return *this;
}

AnimatorController& AnimatorController::AddTrigger(std::string name) {
    _parameters.push_back({std::move(name), true});
    return *this;
}

AnimatorController& AnimatorController::AddState(ClipPtr clip) {
    // The first state added is the one an animator starts in. The clip must not be null, since its
    // name serves as the state's name.
    _states.push_back(std::move(clip));
    return *this;
}

AnimatorController& AnimatorController::AddTransition(std::string_view from, std::string_view to,
                                                      const std::vector<Condition>& conditions, float blendSeconds) {
    // NONE as the source stands for any state.
    Transition transition{from == ANY_STATE ? NONE : StateIndex(from), StateIndex(to), {}, blendSeconds, false};
    for (const Condition& condition : conditions) {
        const int parameter = ParameterIndex(condition.parameter);
        if (parameter == NONE) {
            Log::Fatal(condition.parameter);
        }
        transition.conditions.emplace_back(parameter, condition.value);
    }
    _transitions.push_back(std::move(transition));
    return *this;
}

AnimatorController& AnimatorController::AddTransitionAtEnd(std::string_view from, std::string_view to,
                                                           const std::vector<Condition>& conditions,
                                                           float blendSeconds) {
    AddTransition(from, to, conditions, blendSeconds);
    // AddTransition has just put the new transition last.
    _transitions.back().waitsForEnd = true;
    return *this;
}

int AnimatorController::ParameterIndex(std::string_view name) const {
    // If a name was added twice, the first one is found.
    const auto found = std::ranges::find(_parameters, name, &Parameter::name);
    return found == _parameters.end() ? NONE : static_cast<int>(found - _parameters.begin());
}

int AnimatorController::StateIndex(std::string_view name) const {
    const auto found = std::ranges::find(_states, name, &AnimationClip::Name);
    if (found == _states.end()) {
        Log::Fatal(name);
    }
    return static_cast<int>(found - _states.begin());
}

} // namespace engine
