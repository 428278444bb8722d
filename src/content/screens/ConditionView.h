#pragma once

#include "engine/scene/Component.h"

#include <optional>

namespace content {

/// Keeps a control's look in step with something that announces no changes, such as a setting.
class ConditionView : public engine::Component {
public:
    /// `show` is called in the first frame, and whenever the answer of `condition` has changed.
    ConditionView(std::function<bool()> condition, std::function<void(bool)> show)
        : _condition(std::move(condition)), _show(std::move(show)) {}

private:
    void LateUpdate() override;

    std::function<bool()> _condition;
    std::function<void(bool)> _show;
    std::optional<bool> _shown;
};

} // namespace content
