#pragma once

#include <cstddef>
#include <functional>

namespace engine {

/// Calls `work` with every index below `count`, spread over the cores, and returns when all is done.
void ParallelFor(std::size_t count, const std::function<void(std::size_t index)>& work);

} // namespace engine
