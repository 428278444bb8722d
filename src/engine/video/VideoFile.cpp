/*
 * Reads a whole file, notes where each frame lies and when it ends, and decodes single frames on
 * request. The frames point into `_file`, so the bytes must stay in place for as long as the
 * object is used.
 */
#include "engine/video/VideoFile.h"

#include "engine/scene/Log.h"
#include "engine/storage/Files.h"

#include <webp/demux.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <stdexcept>
#include <vector>

namespace engine {

const VideoFile& VideoFile::Of(VideoClip clip) {
    static std::map<std::string, VideoFile> files;
    // Built in place, and map entries do not move, so the reference stays valid. A clip that
    // failed is kept as well and is not read again.
    return files.try_emplace(std::string(clip.name), clip).first->second;
}

VideoFile::VideoFile(VideoClip clip) {
    try {
        _file = ReadFile(AssetPath(fmt::format("videos/{}.webp", clip.name)));
        FindFrames();
    } catch (const std::runtime_error& error) {
        Log::Error("Cannot load the video {}: {}", clip.name, error.what());
        // The end of 1 keeps FrameAt from dividing by zero.
        _frames = {{.endMilliseconds = 1}};
    }
}

void VideoFile::FindFrames() {
    const WebPData data{reinterpret_cast<const std::uint8_t*>(_file.data()), _file.size()};
    const std::unique_ptr<WebPDemuxer, decltype(&WebPDemuxDelete)> demuxer(WebPDemux(&data), WebPDemuxDelete);
    WebPIterator frame;
    if (!demuxer || !WebPDemuxGetFrame(demuxer.get(), 1, &frame)) {
        throw std::runtime_error("The file is no WebP");
    }
    _size = {frame.width, frame.height};
    int milliseconds = 0;
    do {
        // At least one millisecond each, so that the ends rise strictly: durations of 100, 0 and
        // 50 end at 100, 101 and 151.
        milliseconds += std::max(frame.duration, 1);
        _frames.push_back({{frame.fragment.bytes, frame.fragment.size}, milliseconds});
    } while (WebPDemuxNextFrame(&frame));
    WebPDemuxReleaseIterator(&frame);
}

int VideoFile::FrameAt(float seconds) const {
    // Finds the first frame that ends after this moment. With ends at 100, 200 and 300, 0.25 s
    // gives frame 2, 0.1 s gives frame 1, and 0.3 s wraps round to frame 0.
    const long milliseconds = std::lround(seconds * 1000) % _frames.back().endMilliseconds;
    return static_cast<int>(std::ranges::upper_bound(_frames, milliseconds, {}, &Frame::endMilliseconds) -
                            _frames.begin());
}

std::vector<Pixel> VideoFile::Decode(int frame) const {
    // Whatever the decoder does not write stays black.
    std::vector<Pixel> pixels(_size.x * _size.y, Pixel::From(colors::BLACK));
    const auto bytes = _frames[frame].bytes;
    WebPDecodeRGBAInto(bytes.data(), bytes.size(), reinterpret_cast<std::uint8_t*>(pixels.data()),
                       pixels.size() * sizeof(Pixel), _size.x * static_cast<int>(sizeof(Pixel)));
    return pixels;
}

} // namespace engine
