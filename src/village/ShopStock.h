// The village shop's eight stacks of ingredients.
#pragma once

#include "state/Codes.h"

#include <functional>

constexpr int64_t kRestockPeriodMs = kHourMs;
constexpr int kRestockGems = 10;
/// A new shop opens with plain stacks, whatever the player's level.
constexpr float kFirstStockFactor = 1;

namespace GameUtil {
/// How much bigger a restock's stacks are at that player level.
float getVillageShopItemCntFactor(int level);
} // namespace GameUtil

/// The size of a stack, for a `draw` in [0, 1).
int shopStackSize(int grade, float factor, float draw);

bool isRestockFree();
/// Fills every slot anew, starts the wait for the next free restock and stores the stock. The wait is
/// stored as well unless the caller stores every timer next.
enum class RestockTimer { Store, LeaveToCaller };
void restockShop(float factor, RestockTimer timer = RestockTimer::Store);
/// Takes a slot's stack and pays for it; false when it is sold or too dear. Saves. `paid` runs after the
/// payment, before the shopping quest is counted.
bool buyShopSlot(int seq, const std::function<void()>& paid = {});
