#include "content/world/ClubScene.h"
#include "engine/Application.h"

int main() {
    engine::Application application({.dataFolder = "."});
    application.Load(content::BuildClubScene);
}
