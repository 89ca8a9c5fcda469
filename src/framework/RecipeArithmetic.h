#pragma once

namespace GameUtil {

/// What getCanFoodMakeCnt answers when no ingredient limits the dish.
constexpr int kUnlimitedPortions = 100'000'000;

/// How many portions of a dish the ingredients in stock allow.
int getCanFoodMakeCnt(int dishId);
/// The size of a dish's cooking gauge, which grows with the worth of its ingredients.
int getFoodMakeCoolTime(int dishId);
/// The grade of the player's recipe; 1 without one.
int getRecipeGrade(int dishId);

} // namespace GameUtil
