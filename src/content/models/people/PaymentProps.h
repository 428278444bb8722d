#pragma once

#include "content/models/kit/Shape.h"

// What a customer holds out at the counter, larger than life so that it reads from across it. Both lie in the xy
// plane, about the origin, and look the same from either side.
namespace content {

MeshPtr BankCardMesh();
MeshPtr HeldBanknotesMesh();

} // namespace content
