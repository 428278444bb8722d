#pragma once

#include "tools/bake/video/Picture.h"

#include <string>

namespace bake {

/// An animated WebP of one loop, in which `draw` is given a phase from 0 up to 1. Every frame is whole, so that the
/// game can decode only those it shows.
std::string EncodeFilm(void (*draw)(Picture& picture, float phase));

/// A WebP of one picture, sharper than a film's.
std::string EncodeStill(void (*draw)(Picture& picture));

} // namespace bake
