// Numbers, times and names as the player reads them.
#pragma once

#include "platform/engine/Geometry.h"
#include "state/StateUtil.h"

#include <string>
#include <string_view>

class Node;
struct gmHeroData;

namespace GameUtil {

/// Thousands commas for decimal digits, which may follow a minus sign.
std::string str2comma(std::string_view digits);
std::string long2comma(long long value);

/// Milliseconds until a due time of the server clock, less 1.8 seconds.
int64_t getRemainTimeGap(int64_t dueMs);
/// Days and hours, or hours and minutes; under half an hour, only that the end is near.
std::string getRemainTime(int64_t dueMs);
/// The device's clock.
int64_t getCurrentTimeMillisecond();

/// The hero's nickname, or else the name of its kind.
std::string getHeroName(const gmHeroData* hero);
/// The first dungeon floor on which ingredients of a grade are found; 0 for "any".
int getFoodFindFloor(int grade);
/// Where an ingredient comes from, without the caption Text::FoundIn.
std::string getIngredientSource(int ingredientId);

/// The length in bytes of the UTF-8 character that begins with this byte.
int getByteSize(char leadByte);

/// The screen point of a node's bottom left corner. The node must have a parent.
Vec2 getWorldSpaceOrigin(const Node* node);
/// The node's position, taken as a point of its own space, on the screen.
Vec2 getWorldSpaceOriginWithScroll(const Node* node);

} // namespace GameUtil
