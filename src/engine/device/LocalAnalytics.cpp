#include "engine/device/LocalAnalytics.h"

#include "engine/storage/DataFolder.h"
#include "engine/storage/Files.h"
#include "engine/storage/Json.h"

#include <stdexcept>

namespace engine {
namespace {

std::string EarlierLines(const std::filesystem::path& path) {
    if (!std::filesystem::exists(path)) {
        return "";
    }
    try {
        return ReadFile(path);
    } catch (const std::runtime_error& error) {
        Log::Error("Cannot load: {}: {}. {}", path.string(), error.what(), SetAsideDamaged(path));
        return "";
    }
}

} // namespace

void LocalAnalytics::LogEvent(std::string_view name, std::span<const AnalyticsParameter> parameters) {
    if (!_collecting) {
        return;
    }
    Json line{{"event", name}};
    for (const AnalyticsParameter& parameter : parameters) {
        std::visit([&](const auto& value) { line["parameters"][parameter.name] = value; }, parameter.value);
    }
    // An installation has a handful of events, so the file is replaced whole like any other.
    const std::filesystem::path path = DataFolder::PathOf("analytics.jsonl");
    std::string lines = EarlierLines(path);
    // A file cut short in its last line keeps that stump apart from the new line.
    if (!lines.empty() && !lines.ends_with('\n')) {
        lines += '\n';
    }
    WriteFile(path, lines + ToText(line, JsonStyle::Compact) + '\n');
}

} // namespace engine
