#pragma once

#include "content/models/people/Figure.h"

// A figure needs one top, one pair of trousers or shorts, and shoes: they are its trunk and limbs.
namespace content {

void AddHoodie(Figure& figure, Color color, Color strings);
/// Worn open over a shirt.
void AddJacket(Figure& figure, Color color, Color sleeves, Color trim, Color shirt);
void AddCardigan(Figure& figure, Color color, Color blouse);
void AddStripedJumper(Figure& figure, Color color, Color stripes);
void AddTShirt(Figure& figure, Color color, Color trim);
/// A flat motif, about the origin and seen along +z, across the chest.
void AddPrint(Figure& figure, const Model& motif);

void AddTrousers(Figure& figure, Color color, Color turnUps);
/// `legs` is the skin, or tights.
void AddShorts(Figure& figure, Color color, Color legs, Color socks);
void AddShoes(Figure& figure, Color color, Color soles);

} // namespace content
