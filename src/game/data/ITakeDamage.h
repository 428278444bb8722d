#pragma once

#include <string>

namespace game {

/// What the bat can hit.
class ITakeDamage {
public:
    virtual ~ITakeDamage() = default;

    virtual const std::string& Name() const = 0;
    virtual void TakeDamage() = 0;
};

} // namespace game
