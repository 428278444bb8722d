/*
 * Keeps a scenery's light in a file, so that it is baked again only when the file is missing or
 * does not fit. The file is a header and then the raw memory of the lists in `Blocks`, whose order
 * both reading and writing follow. The constructor sizes the other lists from the scenery, so the
 * header carries just the lightmap's size and a fingerprint.
 */
#include "engine/render/bake/BakedLight.h"

#include "engine/render/bake/LightBaker.h"
#include "engine/storage/Files.h"

#include <algorithm>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace engine {
namespace {

/// Raise it when the same scenery is to be baked differently.
constexpr std::uint64_t BAKE_VERSION = 3;

struct Header {
    std::uint64_t fingerprint;
    glm::ivec2 lightmapSize;
};

/// What follows the header in the file.
auto Blocks(BakedLight& light) {
    // The spans point into `light`, so a list must have its final size before they are taken.
    const auto bytes = [](auto& list) { return std::as_writable_bytes(std::span(list)); };
    return std::array{bytes(light.triangles), bytes(light.vertices), bytes(light.lightmap),
                      bytes(light.probes.fine.cubes), bytes(light.probes.coarse.cubes)};
}

bool Parse(std::string_view bytes, std::uint64_t fingerprint, BakedLight& light) {
    const auto take = [&bytes](std::span<std::byte> block) {
        if (bytes.size() < block.size()) {
            return false;
        }
        std::ranges::copy(std::as_bytes(std::span(bytes.substr(0, block.size()))), block.begin());
        bytes.remove_prefix(block.size());
        return true;
    };
    Header header{};
    if (!take(std::as_writable_bytes(std::span(&header, 1))) || header.fingerprint != fingerprint) {
        return false;
    }
    light.lightmapSize = header.lightmapSize;
    // Capped by the bytes left, so that a damaged size cannot claim huge memory: 4096 by 4096 with
    // 1000 bytes left makes 1000 pixels, whose 4000 bytes are more than `take` can supply.
    light.lightmap.resize(
        std::min(std::size_t(header.lightmapSize.x) * std::size_t(header.lightmapSize.y), bytes.size()));
    // Bytes left over mean that the file does not fit, just as too few do.
    return std::ranges::all_of(Blocks(light), take) && bytes.empty();
}

std::string Serialize(std::uint64_t fingerprint, BakedLight& light) {
    const Header header{fingerprint, light.lightmapSize};
    std::string bytes(reinterpret_cast<const char*>(&header), sizeof(header));
    for (const std::span<std::byte> block : Blocks(light)) {
        bytes.append(reinterpret_cast<const char*>(block.data()), block.size());
    }
    return bytes;
}

} // namespace

BakedLight::BakedLight(const Scenery& scenery)
    : triangles(scenery.triangles.size()), vertices(scenery.vertices.size()),
      probes(scenery.DetailBounds(), scenery.bounds) {}

BakedLight BakedLight::LoadOrBake(const Scenery& scenery, const std::filesystem::path& file) {
    const std::uint64_t fingerprint = scenery.Fingerprint() + BAKE_VERSION;
    BakedLight light(scenery);
    if (std::filesystem::is_regular_file(file) && Parse(ReadFile(file), fingerprint, light)) {
        return light;
    }
    // A failed `Parse` may have filled `light` in part, which this replaces whole.
    light = BakeLight(scenery);
    if (!file.empty()) {
        WriteFile(file, Serialize(fingerprint, light), "Cannot keep the baked light: ");
    }
    return light;
}

} // namespace engine
