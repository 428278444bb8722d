#pragma once

#include "content/models/people/Figure.h"

namespace content {

void AddRoundGlasses(Figure& figure, Color color);
void AddSquareGlasses(Figure& figure, Color color);
void AddHeadphones(Figure& figure, Color color, Color light);
/// They sit on the band of the headphones.
void AddCatEars(Figure& figure, Color color, Color light);
void AddEarrings(Figure& figure, Color color);
void AddBackpack(Figure& figure, Color color);

} // namespace content
