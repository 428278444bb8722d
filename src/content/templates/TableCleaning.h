#pragma once

namespace game {
class Table;
}

namespace content {

/// Gives a table its dirt, the sign that asks for cleaning, and the sponge that wipes it.
void AddTableCleaning(game::Table& table);

} // namespace content
