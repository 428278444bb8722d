#pragma once

#include "engine/scene/Ambient.h"

#include <functional>
#include <span>
#include <string>
#include <variant>

namespace engine {

struct AnalyticsParameter {
    std::string name;
    std::variant<int, float, std::string> value;
};

enum class DependencyStatus { Available, Disabled, Missing };

/// "Available", "Disabled" or "Missing".
std::string_view NameOf(DependencyStatus status);

/// Where the game reports its milestones. Any call may throw.
class Analytics : public Ambient<Analytics> {
public:
    virtual ~Analytics() = default;

    virtual void CheckDependencies(std::function<void(DependencyStatus)> done) = 0;
    virtual void SetCollectionEnabled(bool enabled) = 0;
    virtual void LogEvent(std::string_view name, std::span<const AnalyticsParameter> parameters = {}) = 0;
};

} // namespace engine
