#pragma once

#include "engine/math/Math.h"

#include <functional>
#include <map>
#include <span>
#include <string>
#include <string_view>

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
    void Set(const char* name, int value);
    void Set(const char* name, Vec4 value);
    void Set(const char* name, const Mat4& value);

private:
    struct Linked {
        unsigned name = 0;
        /// Where each uniform is, as far as it has been asked for: the driver takes longer to look one up.
        std::map<std::string, int, std::less<>> uniforms;
    };

    unsigned Link(unsigned variant) const;
    int Location(const char* name);

    std::string _source;
    std::span<const char* const> _switches;
    std::map<unsigned, Linked> _programs;
    Linked* _inUse = nullptr;
};

/// A source for `Programs` whose vertex shader draws one triangle over the whole screen, from three vertices and no
/// buffer, and whose fragment shader is `fragment`.
std::string OverTheScreen(std::string_view fragment);

} // namespace engine
