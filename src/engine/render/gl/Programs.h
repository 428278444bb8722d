#pragma once

#include "engine/math/Math.h"

#include <map>
#include <span>
#include <string>

namespace engine {

/// One pair of shaders in all its variants, each compiled when it is first used.
class Programs {
public:
    /// Bit n of a variant defines `switches[n]` for the shaders. `source` holds both: VERTEX is defined for the
    /// first, and VARYING declares what it hands to the second.
    Programs(std::string source, std::span<const char* const> switches);
    Programs(const Programs&) = delete;
    Programs& operator=(const Programs&) = delete;
    ~Programs();

    /// Throws `std::runtime_error` when the driver turns the shaders down.
    void Use(unsigned variant);

    // The uniforms of the variant in use. One that it lacks is passed over.
    void Set(const char* name, int value) const;
    void Set(const char* name, Vec4 value) const;
    void Set(const char* name, const Mat4& value) const;

private:
    unsigned Link(unsigned variant) const;

    std::string _source;
    std::span<const char* const> _switches;
    std::map<unsigned, unsigned> _programs;
    unsigned _inUse = 0;
};

} // namespace engine
