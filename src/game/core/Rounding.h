#pragma once

namespace game {

/// How prices, rates and bills are rounded: in single precision, with ties to the even tenth.
float RoundToTenths(float dollars);
/// How the account rounds: in double precision, with ties to the even cent.
float RoundToCents(float dollars);

} // namespace game
