// How a reward of a mail, a coupon, a festival or the contest is named and shown. The codes are RewardType's;
// each of those channels grants the ones it knows.
#pragma once

#include "platform/backend/Variant.h"

#include <string>

class Sprite;
struct gmEventShopData;

namespace GameUtil {

/// The first id of an object's kind; 0 for a kind that is never a reward.
int getItemType(int id);

/// A reward's name; empty for a type that has none.
std::string getEventItemText(int rewardType, int id);
/// The reward's icon with its count, on the item background or on an empty sprite. A type without an icon
/// gives that base alone.
Sprite* getMailItemIcon(int rewardType, int id, int count, bool withBackground);

/// Null for a type that festivals do not sell.
Sprite* getEventItemIcon(const gmEventShopData& offer);
std::string getEventItemDesc(const gmEventShopData& offer);

/// Makes `mail` the stored form of a mail.
void makeMail(backend::Variant::Map& mail, const std::string& text, int rewardType, int rewardId,
              int rewardValue);

} // namespace GameUtil
