/*
 * Checks the baked sounds and videos. The sound tests decode the WAV files directly through
 * SamplesOf and PeakOf, and judge loudness, length and the loop's seam without a mixer. The other
 * two tests run Speakers, AudioSource and VideoPlayer in a scene and watch their state, the
 * picture they draw and the errors in the fixture's log.
 */
#include "content/catalogue/Sounds.h"
#include "content/catalogue/Videos.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Dynamics.h"
#include "engine/audio/Speakers.h"
#include "engine/scene/Time.h"
#include "engine/storage/Files.h"
#include "engine/video/VideoPlayer.h"
#include "tests/support/EngineTest.h"

#include <algorithm>
#include <fstream>
#include <set>

namespace {

using namespace engine;
using namespace content;
using MediaTest = support::EngineTest;

constexpr std::size_t SAMPLE_RATE = 44100;

/// The first channel of a baked sound, from -1 to 1.
std::vector<float> SamplesOf(std::string_view name, int channelCount) {
    std::ifstream file(AssetPath(fmt::format("sounds/{}.wav", name)), std::ios::binary);
    // The samples must start right after a 44-byte header. A file that does not open gives an
    // empty vector, since the first read fails.
    file.ignore(44);
    std::vector<float> samples;
    // Each read takes one frame, 2 bytes for mono or 4 for stereo, so channelCount must not exceed
    // 2.
    for (std::array<std::int16_t, 2> frame{}; file.read(reinterpret_cast<char*>(frame.data()), 2 * channelCount);) {
        samples.push_back(static_cast<float>(frame[0]) / 32768.0f);
    }
    return samples;
}

float PeakOf(std::span<const float> samples) {
    // The span must not be empty, as minmax needs at least one element.
    const auto [lowest, highest] = std::ranges::minmax(samples);
    return std::max(-lowest, highest);
}

TEST_F(MediaTest, EffectsAreDistinctStandAboveTheMusicAndNeitherClipNorClick) {
    const float musicPeak = PeakOf(SamplesOf(sounds::MUSIC.name, 2));
    std::set<std::vector<float>> heard;
    for (const auto& entry : std::filesystem::directory_iterator(AssetPath("sounds"))) {
        const std::string name = entry.path().stem();
        if (name == sounds::MUSIC.name) {
            continue;
        }
        SCOPED_TRACE(name);
        const std::vector<float> samples = SamplesOf(name, 1);
        // More than 2205 samples, a twentieth of a second, which also keeps the first(2) and
        // last(100) below within bounds.
        ASSERT_GT(samples.size(), SAMPLE_RATE / 20);
        EXPECT_LT(samples.size(), 2 * SAMPLE_RATE);
        EXPECT_GT(PeakOf(samples), musicPeak);
        // The two peaks added are the worst case of one effect over the music, both at full level.
        EXPECT_LT(PeakOf(samples) + musicPeak, Limiter::CEILING);
        EXPECT_LT(PeakOf(std::span(samples).first(2)), 0.002f);
        EXPECT_LT(PeakOf(std::span(samples).last(100)), 0.002f);
        EXPECT_TRUE(heard.insert(samples).second);
    }
    EXPECT_FALSE(heard.empty());
}

TEST_F(MediaTest, TheMusicLoopsWithNeitherAJumpNorAGap) {
    const std::vector<float> samples = SamplesOf(sounds::MUSIC.name, 2);
    ASSERT_GE(samples.size(), 45 * SAMPLE_RATE);

    const auto ending = std::span(samples).last(SAMPLE_RATE / 20);
    float steepest = 0;
    for (std::size_t i = 1; i < ending.size(); ++i) {
        steepest = std::max(steepest, std::abs(ending[i] - ending[i - 1]));
    }
    // The step from the last sample back to the first may be no steeper than those the ending
    // already has.
    EXPECT_LE(std::abs(samples.front() - samples.back()), steepest);
    EXPECT_GT(PeakOf(ending), PeakOf(samples) / 20);
}

TEST_F(MediaTest, TheMixerTakesTheBakedSoundsAndReportsAMissingOneOnce) {
    // SDL reads the driver's name when audio starts, so this has to come before Open.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    Speakers::Current().Open();
    auto& source = Scene().AddObject("Music").Add<AudioSource>(sounds::MUSIC);
    source.Play();
    for (const AudioClip clip : {sounds::CLICK, AudioClip{}, AudioClip{"lost"}, AudioClip{"lost"}}) {
        source.PlayOneShot(clip);
    }
    EXPECT_EQ(log.errors.size(), 1u);
    EXPECT_TRUE(source.IsPlaying());
    source.Object().SetActive(false);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(MediaTest, VideosMoveByGameTimeLoopAndStartAfresh) {
    const TexturePtr screen = Texture::Blank({4, 4});
    auto& player = Scene().AddObject("Monitor").Add<VideoPlayer>();
    player.SetTarget(screen);
    std::vector<Pixel> previous = StillOf(videos::IDLE_SCREEN)->Pixels();
    for (const VideoClip clip : videos::GAMES) {
        SCOPED_TRACE(clip.name);
        player.SetClip(clip);
        player.Play();
        Time::SetScale(0);
        Wait(0.5f);
        const std::vector<Pixel> first = screen->Pixels();
        EXPECT_TRUE(first == StillOf(clip)->Pixels());
        // The exchange also stores this clip's first frame, so each clip is compared with the one
        // before it, and the first with the idle screen.
        EXPECT_FALSE(first == std::exchange(previous, first));

        Time::SetScale(1);
        Wait(1);
        EXPECT_FALSE(screen->Pixels() == first);
        EXPECT_TRUE(WaitUntil([&] { return screen->Pixels() == first; }, 10));
        // Leaves the clip part-way through, so the next one has to start from its own first frame.
        Wait(1);
    }
    EXPECT_TRUE(log.errors.empty());
}

} // namespace
