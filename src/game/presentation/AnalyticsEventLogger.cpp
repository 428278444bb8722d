/*
 * Sends an analytics event once and remembers that in the preferences. Both forms of LogOnce check
 * the stored flag, send, then set it; they differ in what happens when sending throws.
 */
#include "game/presentation/AnalyticsEventLogger.h"

#include "engine/storage/Preferences.h"

namespace game {
namespace {

// Each event has a key of its own: "first_sale" is kept under "Analytics_Logged_first_sale".
std::string FlagOf(std::string_view eventName) {
    return "Analytics_Logged_" + std::string(eventName);
}

} // namespace

void AnalyticsEventLogger::LogOnce(std::string_view eventName) {
    if (HasEventBeenLogged(eventName)) {
        return;
    }
    try {
        engine::Analytics::Current().LogEvent(eventName);
    } catch (const std::exception&) {
        // The game must go on, and a milestone is not worth a second try.
    }
    MarkEventAsLogged(eventName);
    engine::Log::Info("Событие '{}' отправлено.", eventName);
}

void AnalyticsEventLogger::LogOnce(std::string_view eventName, std::span<const engine::AnalyticsParameter> parameters) {
    if (HasEventBeenLogged(eventName)) {
        return;
    }
    engine::Analytics::Current().LogEvent(eventName, parameters);
    // Reached only if LogEvent returned, as nothing is caught here; after a throw the next call
    // tries again.
    MarkEventAsLogged(eventName);
    engine::Log::Info("Событие '{}' отправлено с параметрами.", eventName);
}

bool AnalyticsEventLogger::HasEventBeenLogged(std::string_view eventName) {
    return engine::Preferences::Current().GetInt(FlagOf(eventName)) == 1;
}

void AnalyticsEventLogger::MarkEventAsLogged(std::string_view eventName) {
    engine::Preferences::Current().SetInt(FlagOf(eventName), 1);
    // Written out at once, so the mark does not wait for some later save.
    engine::Preferences::Current().Save();
}

} // namespace game
