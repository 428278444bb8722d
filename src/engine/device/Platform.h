#pragma once

namespace engine {

bool IsIPhone();

/// To be called first thing in `main`. The renderer's and the driver's threads would otherwise each keep a heap of
/// their own, which together hold tens of megabytes that nothing uses.
void ShareHeaps();

} // namespace engine
