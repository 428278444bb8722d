/*
 * Runs a clock over a clip and gives the target a new decoding job only when the frame number
 * changes.
 */
#include "engine/video/VideoPlayer.h"

#include "engine/scene/Time.h"
#include "engine/video/VideoFile.h"

#include <utility>

namespace engine {

void VideoPlayer::Play() {
    _playing = true;
    _seconds = 0;
    // Matches no frame, so the next update sets a picture even if the clip restarts on the same
    // one.
    _shownFrame = -1;
}

void VideoPlayer::LateUpdate() {
    if (!_playing || !_clip || !_target) {
        return;
    }
    const VideoFile& file = VideoFile::Of(_clip);
    if (const int frame = file.FrameAt(_seconds); frame != std::exchange(_shownFrame, frame)) {
        // The job may run later; the file is kept by `VideoFile::Of`, so the reference holds.
        _target->Defer(file.Size(), [&file, frame] { return file.Decode(frame); });
    }
    _seconds += Time::Delta();
}

TexturePtr StillOf(VideoClip clip) {
    const VideoFile& file = VideoFile::Of(clip);
    return Texture::Deferred(file.Size(), [&file] { return file.Decode(0); });
}

} // namespace engine
