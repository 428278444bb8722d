/*
 * Sorts log lines into lists by level as they arrive, so that tests can search them afterwards.
 */
#include "tests/support/LogCapture.h"

#include <algorithm>

namespace support {

LogCapture::LogCapture() {
    using Level = engine::Log::Level;
    // Levels other than Error and Warning land in informations.
    engine::Log::OnLine().Add(this, [this](Level level, const std::string& line) {
        (level == Level::Error ? errors : level == Level::Warning ? warnings : informations).push_back(line);
    });
}

// Counts matching lines, so text repeated within one line counts once.
int LogCapture::Count(std::string_view text) const {
    const auto holds = [text](const std::string& line) { return line.find(text) != std::string::npos; };
    return static_cast<int>(std::ranges::count_if(informations, holds) + std::ranges::count_if(warnings, holds) +
                            std::ranges::count_if(errors, holds));
}

} // namespace support
