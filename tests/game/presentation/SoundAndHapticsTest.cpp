/*
 * Checks which sounds and haptic pulses the settings let through, and how loud effects are played.
 * Feedback records what reaches the device, so a test creates it after the launch and sees only
 * what follows. The settings are changed by tapping in the settings window or by calling the
 * toggle directly, and one test relaunches the club to see that they were stored.
 */
#include "content/catalogue/Sounds.h"
#include "engine/audio/AudioSource.h"
#include "game/presentation/AudioManager.h"
#include "tests/support/ClubTest.h"
#include "tests/support/Feedback.h"

using namespace engine;
using namespace game;
namespace sounds = content::sounds;

namespace {

using SoundAndHaptics = support::ClubTest;

TEST_F(SoundAndHaptics, SettingsSwitchedOffStayOffAfterARestart) {
    Launch();
    EXPECT_TRUE(The<AudioManager>()._musicSource->IsPlaying());
    Tap("Settings");
    for (const char* setting : {"Music", "Effects", "Vibration"}) {
        Tap(setting);
    }
    EXPECT_FALSE(The<AudioManager>()._musicSource->IsPlaying());
    Save();

    // As in a new process, only the stored setting can say that haptics are off.
    Tap("Vibration");
    Launch();
    const support::Feedback feedback;
    auto& audio = The<AudioManager>();
    EXPECT_FALSE(audio._musicSource->IsPlaying());
    audio.PlaySfx(sounds::COIN);
    audio.PlayFootstepSfx(sounds::FOOTSTEPS[0]);
    // The effects setting silences footsteps as well as ordinary effects.
    EXPECT_TRUE(feedback.sounds.empty());
    EXPECT_FALSE(VibrationController::IsActive());

    Tap("Settings");
    Tap("Music");
    // Music starts again as soon as it is switched on. Effects are still off, so the taps add no
    // sound of their own.
    EXPECT_EQ(feedback.sounds, std::vector{sounds::MUSIC});
}

TEST_F(SoundAndHaptics, TheLatestEffectSetsTheVolumeOfItsSourceAlone) {
    Launch();
    auto& audio = The<AudioManager>();
    audio._sfxVolume = 0.8f;
    audio.PlaySfx(sounds::COIN, 0.3f);
    // The offset is added to the base volume and the sum is capped: 0.8 + 0.3 gives 1.
    EXPECT_EQ(audio._sfxSource->Volume(), 1);
    audio.PlaySfx(sounds::COIN, -0.3f);
    audio.PlaySfx({}, 0.1f);
    audio.PlayFootstepSfx(sounds::FOOTSTEPS[0]);
    // 0.8 - 0.3 = 0.5 is still in force: the empty sound did not raise it to 0.9, and the footstep
    // left this source alone.
    EXPECT_FLOAT_EQ(audio._sfxSource->Volume(), 0.5f);
}

TEST_F(SoundAndHaptics, APulseIsDroppedRightAfterAnotherAndWhileHapticsAreOff) {
    Launch();
    const support::Feedback feedback;
    VibrationController::CallVibration("", HapticPreset::Success);
    Wait(0.05f);
    VibrationController::CallVibration("", HapticPreset::HeavyImpact);
    Wait(0.07f);
    // This comes 0.12 s after the first pulse but only 0.07 s after the dropped one, and it gets
    // through.
    VibrationController::CallVibration("", HapticPreset::Selection);
    EXPECT_EQ(feedback.pulses, (std::vector{HapticPreset::Success, HapticPreset::Selection}));

    Wait(0.2f);
    The<VibrationController>().ChangeState();
    VibrationController::CallVibration("", HapticPreset::HeavyImpact);
    Wait(0.2f);
    The<VibrationController>().ChangeState(); // confirms itself
    EXPECT_EQ(feedback.pulses,
              (std::vector{HapticPreset::Success, HapticPreset::Selection, HapticPreset::LightImpact}));
}

TEST_F(SoundAndHaptics, TheToggleWigglesBackToRestWhileTimeStandsStill) {
    Launch();
    auto& toggle = The<VibrationController>();
    Time::SetScale(0);
    toggle.TweenAnimation();
    Wait(0.2f);
    // At 0.2 s the wiggle is at its widest, although scaled time does not advance at all.
    EXPECT_NEAR(toggle.Object().LocalEuler().z, 50, 1);
    EXPECT_NEAR(toggle.Object().LocalScale().x, 0.8f, 0.01f);
    Wait(0.3f);
    // The up direction is compared because a full turn and no turn look the same but can differ as
    // angles.
    EXPECT_TRUE(support::Near(toggle.Object().Up(), UP));
    EXPECT_EQ(toggle.Object().LocalScale(), Vec3(1));
}

} // namespace
