/*
 * Names the game's audio clips as constants, so that code refers to a sound by identifier and a
 * misspelt one fails to compile. Being inline, each constant is a single object however many
 * sources include the header.
 */
#pragma once

#include "engine/audio/AudioClip.h"

#include <array>

/// Every sound of the game. `tools/bake` makes the files.
namespace content::sounds {

using engine::AudioClip;

// Apart from the footsteps, each string is the constant's name in lower case with hyphens, so
// `MONEY_EARNED` is "money-earned". A clip that is renamed needs the same name in the baked files.
inline constexpr AudioClip MUSIC{"music"};
// Variations of one sound, kept in an array so that code can pick among them by index. The length
// is deduced from the list, so a further variation needs only another entry.
inline constexpr std::array FOOTSTEPS{AudioClip{"footstep-1"}, AudioClip{"footstep-2"}, AudioClip{"footstep-3"},
                                      AudioClip{"footstep-4"}};

// Screens.
inline constexpr AudioClip CLICK{"click"};
inline constexpr AudioClip TOAST{"toast"};
inline constexpr AudioClip MONEY_EARNED{"money-earned"};
inline constexpr AudioClip MONEY_SPENT{"money-spent"};
inline constexpr AudioClip INSTRUCTOR_TYPING{"instructor-typing"};
inline constexpr AudioClip RESERVATION_OPEN{"reservation-open"};
inline constexpr AudioClip SHOP_OPEN{"shop-open"};
inline constexpr AudioClip SHOP_CLOSE{"shop-close"};
inline constexpr AudioClip SHOP_TAB{"shop-tab"};
inline constexpr AudioClip SHOP_BUY{"shop-buy"};

// The checkout.
inline constexpr AudioClip TERMINAL_OPEN{"terminal-open"};
inline constexpr AudioClip TERMINAL_KEY{"terminal-key"};
inline constexpr AudioClip DRAWER_OPEN{"drawer-open"};
inline constexpr AudioClip BANKNOTE{"banknote"};
inline constexpr AudioClip COIN{"coin"};
inline constexpr AudioClip PAYMENT_SUCCESS{"payment-success"};
inline constexpr AudioClip PAYMENT_FAILED{"payment-failed"};

// Goods.
inline constexpr AudioClip BOX_TAKE{"box-take"};
inline constexpr AudioClip BOX_OPEN{"box-open"};
inline constexpr AudioClip BOX_CLOSE{"box-close"};
inline constexpr AudioClip BOX_THROW{"box-throw"};
inline constexpr AudioClip PRODUCT_SHELVE{"product-shelve"};
inline constexpr AudioClip PRODUCT_SERVE{"product-serve"};
inline constexpr AudioClip COMPONENT_INSTALL{"component-install"};
inline constexpr AudioClip TRASH_THROW{"trash-throw"};
inline constexpr AudioClip TRASH_LAND{"trash-land"};

// Upkeep and tools.
inline constexpr AudioClip TABLE_CLEAN{"table-clean"};
inline constexpr AudioClip TOOL_TAKE{"tool-take"};
inline constexpr AudioClip TOOL_PLACE{"tool-place"};
inline constexpr AudioClip BAT_SWING{"bat-swing"};
inline constexpr AudioClip BAT_HIT{"bat-hit"};
inline constexpr AudioClip BROOM_SWEEP{"broom-sweep"};

} // namespace content::sounds
