#pragma once

#include "engine/device/Analytics.h"

namespace engine {

/// Adds a line such as `{"event":"buy_snack"}` to `analytics.jsonl` in the data folder. Nothing leaves the machine.
class LocalAnalytics : public Analytics {
public:
    void CheckDependencies(std::function<void(DependencyStatus)> done) override { done(DependencyStatus::Available); }
    void SetCollectionEnabled(bool enabled) override { _collecting = enabled; }
    void LogEvent(std::string_view name, std::span<const AnalyticsParameter> parameters = {}) override;

private:
    bool _collecting = true;
};

} // namespace engine
