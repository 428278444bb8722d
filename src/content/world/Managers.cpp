/*
 * Puts the game's services on one object as components, with the audio manager on a child and the
 * club's entrance as a separate object. Along the way it fills in what they need from outside: the
 * text file, the sounds, the entrance and the money label. The label is the caller's, so the
 * screens have to exist before this runs.
 */
#include "content/world/Managers.h"

#include "content/catalogue/Sounds.h"
#include "content/world/Layout.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Scene.h"
#include "engine/storage/Files.h"
#include "engine/ui/Label.h"
#include "game/core/DrawCubeGozmos.h"
#include "game/core/GameInstaller.h"
#include "game/core/GameManager.h"
#include "game/core/GameTimeManager.h"
#include "game/core/MoneyManager.h"
#include "game/core/SaveManager.h"
#include "game/core/TimeScaleController.h"
#include "game/presentation/AdsInstaller.h"
#include "game/presentation/AnalyticsInit.h"
#include "game/presentation/AudioManager.h"
#include "game/presentation/LocalizationManager.h"

namespace content {
namespace {

using namespace engine;

// Gives music, effects and footsteps a source each, so that they can play at the same time and at
// their own volumes. The music source gets its clip here; the other two start without one.
void AddAudio(SceneObject& object) {
    auto& audio = object.Add<game::AudioManager>();
    audio._musicSource = object.Add<AudioSource>(sounds::MUSIC);
    audio._sfxSource = object.Add<AudioSource>();
    audio._footstepSfxSource = object.Add<AudioSource>();
    audio._musicVolume = 1;
    audio._sfxVolume = 0.7f;
    audio._footstemSfxVolume = 0.8f;
}

} // namespace

void AddManagers(Scene& scene, Label& moneyText) {
    SceneObject& managers = scene.AddObject("Managers");
    managers.Add<game::GameInstaller>();
    managers.Add<game::AdsInstaller>();
    managers.Add<game::LocalizationManager>()._textFile = AssetPath("localization.xml");
    managers.Add<game::SaveManager>();
    managers.Add<game::GameTimeManager>();
    managers.Add<game::TimeScaleController>();
    managers.Add<game::AnalyticsInit>();
    AddAudio(managers.AddChild("Audio"));

    // The game manager wants a place in the world, so this object stands apart from the managers.
    // It is in line with the middle of the door, at x = 1.8, and 0.7 m out on the street side of z
    // = 0.
    SceneObject& entrance = scene.AddObject("Entrance", layout::ENTRANCE);
    entrance.Add<game::DrawCubeGozmos>()._drawType = game::DrawCubeGozmos::DrawType::UnSelected;
    managers.Add<game::GameManager>()._clubEnterancePos = entrance;

    auto& money = managers.Add<game::MoneyManager>();
    money._moneyText = moneyText;
    money._increaseMoneyClip = sounds::MONEY_EARNED;
    money._decreaseMoneyClip = sounds::MONEY_SPENT;
}

} // namespace content
