#pragma once

#include "state/Codes.h"

#include <string>

namespace GameUtil {

/// The player's level at that experience. Level L begins at 100 * (L - 1)^2.
int getLevel(int exp);

/// Whole seconds of the device's clock. Due times go by GameData::serverTime instead.
int64_t getCurrentTimeSecond();
/// A compact local date and time for the operator's eyes, such as "20240305_97"; "0" for no time.
std::string getTimeText(int64_t ms);

/// The local setting that holds a hero's nickname.
std::string getHeroNicknameKey(int heroSeq);
/// The key of a money type in the money map; empty for an unknown type.
std::string getMoneyTypeKey(MoneyType type);
/// The name of a key of the user map; empty for an unknown key.
std::string getUserDataKeyName(UserDataKey key);

} // namespace GameUtil
