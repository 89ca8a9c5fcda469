// How a reward (a RewardType, an object's id and a count) is named and drawn. GameData::grantReward pays one.
#pragma once

#include "platform/backend/Variant.h"

#include <string>

class BoxOpenPopup;
class CommonPopupDelegate;
class Node;
class Sprite;
struct gmEventShopData;
enum class BoxType;

namespace GameUtil {

/// The first id of an object's kind; 0 for a kind that is never a reward.
int getItemType(int id);

/// Empty for a type that has no name, and for an object that does not exist.
std::string getEventItemText(int rewardType, int id);
/// The icon with its count, where 0 reads 1, on the item background or on an empty sprite. A type that has
/// no icon gives that base alone.
Sprite* getMailItemIcon(int rewardType, int id, int count, bool withBackground);

/// Null for a type that no festival stall sells.
Sprite* getEventItemIcon(const gmEventShopData& offer);
/// Empty for such a type.
std::string getEventItemDesc(const gmEventShopData& offer);

/// Makes `mail` the stored form of a mail.
void makeMail(backend::Variant::Map& mail, const std::string& text, int rewardType, int rewardId,
              int rewardValue);

} // namespace GameUtil

namespace shop {

/// Opens a box of totems on `parent`. Its totems are drawn and stored before it is put up.
BoxOpenPopup* openTotemBox(Node* parent, CommonPopupDelegate* delegate, int z, BoxType type, int count);

} // namespace shop
