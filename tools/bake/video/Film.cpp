/*
 * Turns drawing functions into WebP files held in memory. A still is one encoded picture; a film
 * draws and encodes its frames one by one and hands them to a muxer, which joins them into an
 * animation. A failed encoding or muxing step ends in an exception.
 */
#include "tools/bake/video/Film.h"

#include <webp/encode.h>
#include <webp/mux.h>

#include <memory>
#include <stdexcept>

namespace bake {
namespace {

constexpr glm::ivec2 FILM_SIZE{256, 144};
constexpr glm::ivec2 STILL_SIZE{512, 288};
constexpr int FRAME_COUNT = 160;
// 160 frames of this length last 8 seconds.
constexpr int FRAME_MILLISECONDS = 50;
constexpr float QUALITY = 85;

void Check(bool succeeded) {
    if (!succeeded) {
        throw std::runtime_error("Cannot encode a video clip");
    }
}

// Takes over memory that the library allocated: `bytes` is freed here and must not be used again.
std::string Take(const std::uint8_t* bytes, std::size_t size) {
    std::string copy(reinterpret_cast<const char*>(bytes), size);
    WebPFree(const_cast<std::uint8_t*>(bytes));
    return copy;
}

std::string Encode(const Picture& picture) {
    const glm::ivec2 size = picture.Pixels();
    std::uint8_t* bytes = nullptr;
    const std::size_t length = WebPEncodeRGB(picture.ToRgb().data(), size.x, size.y, 3 * size.x, QUALITY, &bytes);
    Check(length > 0);
    return Take(bytes, length);
}

} // namespace

std::string EncodeFilm(void (*draw)(Picture&, float)) {
    const std::unique_ptr<WebPMux, decltype(&WebPMuxDelete)> film(WebPMuxNew(), WebPMuxDelete);
    for (int i = 0; i < FRAME_COUNT; ++i) {
        Picture picture(FILM_SIZE);
        // The last phase is 159/160, not 1, which would show the first picture twice in a row as
        // the film loops.
        draw(picture, static_cast<float>(i) / FRAME_COUNT);
        const std::string bytes = Encode(picture);
        const WebPMuxFrameInfo frame{.bitstream = {reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()},
                                     .duration = FRAME_MILLISECONDS,
                                     .id = WEBP_CHUNK_ANMF,
                                     .blend_method = WEBP_MUX_NO_BLEND};
        // The flag makes the muxer copy the data, as `bytes` is gone after this turn of the loop.
        Check(WebPMuxPushFrame(film.get(), &frame, true) == WEBP_MUX_OK);
    }
    // A loop count of zero means forever.
    const WebPMuxAnimParams endless{};
    WebPData file{};
    Check(WebPMuxSetAnimationParams(film.get(), &endless) == WEBP_MUX_OK);
    Check(WebPMuxAssemble(film.get(), &file) == WEBP_MUX_OK);
    return Take(file.bytes, file.size);
}

std::string EncodeStill(void (*draw)(Picture&)) {
    Picture picture(STILL_SIZE);
    draw(picture);
    return Encode(picture);
}

} // namespace bake
