#pragma once

namespace game {

/// Has no behaviour; the game's notices are `MessageManager`'s.
class NotificationManager {};

} // namespace game
