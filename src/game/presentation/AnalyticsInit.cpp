/*
 * Asks the analytics service to check its dependencies and switches collection on when the answer
 * comes. The status decides only which line is logged. The catch covers the request itself, not a
 * callback that runs later.
 */
#include "game/presentation/AnalyticsInit.h"

#include "engine/device/Analytics.h"

namespace game {

void AnalyticsInit::OnStart() {
    try {
        engine::Analytics::Current().CheckDependencies([](engine::DependencyStatus status) {
            engine::Analytics::Current().SetCollectionEnabled(true);
            if (status == engine::DependencyStatus::Available) {
                engine::Log::Info("Analytics is ready to use.");
            } else {
                engine::Log::Error("Could not resolve all analytics dependencies: {}", engine::NameOf(status));
            }
        });
    } catch (const std::exception&) {
        // The game plays as well without.
    }
}

} // namespace game
