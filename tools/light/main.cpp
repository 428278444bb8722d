#include "content/world/ClubScene.h"
#include "engine/Application.h"
#include "engine/render/bake/BakedLight.h"
#include "engine/storage/Files.h"

/// Bakes the club's light into the assets, so that the game need not when it starts.
int main() {
    const std::filesystem::path file = engine::AssetPath(content::CLUB_LIGHT_FILE);
    const std::filesystem::path dataFolder = file.string() + ".scratch";
    engine::Application application({.dataFolder = dataFolder});
    application.Load(content::BuildClubScene);
    engine::BakedLight::LoadOrBake(engine::Scenery(application.GetScene()), file);
    std::filesystem::remove_all(dataFolder);
    return std::filesystem::exists(file) ? EXIT_SUCCESS : EXIT_FAILURE;
}
