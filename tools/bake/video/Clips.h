#pragma once

#include "tools/bake/video/Picture.h"

// What the club's monitors show. A game's picture at phase 1 is its picture at phase 0, but for the score.
namespace bake {

void DrawRacer(Picture& picture, float phase);
void DrawPlatformer(Picture& picture, float phase);
void DrawSpaceShooter(Picture& picture, float phase);
void DrawTankArena(Picture& picture, float phase);
void DrawDesktop(Picture& picture);

} // namespace bake
