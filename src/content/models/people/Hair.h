#pragma once

#include "content/models/people/Figure.h"

namespace content {

void AddSpikyHair(Figure& figure, Color color);
void AddSweptHair(Figure& figure, Color color);
void AddBob(Figure& figure, Color color, Color tips);
void AddPuffs(Figure& figure, Color color);
void AddBun(Figure& figure, Color color);
void AddPonytail(Figure& figure, Color color, Color tie);
void AddBeard(Figure& figure, Color color);

// Hats come with the hair that shows under them.
void AddBeanie(Figure& figure, Color color, Color hair);
void AddCap(Figure& figure, Color color, Color peak, Color hair);

/// How far a beard stands off the face, in metres.
inline constexpr float BEARD_THICKNESS = 0.014f;

} // namespace content
