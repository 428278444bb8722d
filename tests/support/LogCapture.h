#pragma once

#include "engine/scene/Event.h"

#include <string>
#include <vector>

namespace support {

/// The lines logged while it lives.
class LogCapture : public engine::Entity {
public:
    LogCapture();

    /// How many lines of any level hold `text`.
    int Count(std::string_view text) const;

    std::vector<std::string> informations;
    std::vector<std::string> warnings;
    std::vector<std::string> errors;
};

} // namespace support
