#pragma once

namespace GameUtil {

/// What getCanFoodMakeCnt answers for a recipe that needs nothing but the basic ingredient.
constexpr int kEndlessPortions = 100'000'000;

/// How many portions of a dish the ingredients in stock allow.
int getCanFoodMakeCnt(int dishId);
/// The size of a dish's cooking gauge.
int getFoodMakeCoolTime(int dishId);

} // namespace GameUtil
