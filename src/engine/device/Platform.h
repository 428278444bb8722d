#pragma once

namespace engine {

bool IsIPhone();

} // namespace engine
