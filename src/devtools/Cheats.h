// What the developer panel's buttons do to the game state. Those marked "unsaved" change memory only.
#pragma once

namespace cheats {

void addEveryTotem();
/// Unsaved.
void addExperience();
/// Has no effect on a quest that is measured rather than counted.
void completeQuest();
/// Unsaved.
void fillRepeatableAchievements();
void resetPackages();
void buyFiveHeroPackage();
void toggleBanner();
/// Ends the festivals and their cool-downs, and makes the next contest ticket due.
void expireEventTimers();
/// Unsaved. The balloon comes a minute into the game.
void callBalloon();
/// Until the server next sets the clock.
void skipTwoHours();
void sendContestScore();
void addStatues();
void openEverything();
/// Whether the game now runs fast.
bool toggleGameSpeed();

// These take the id of a grid's button.
void addIngredients(int ingredientId);
/// With the recipe.
void addDishes(int dishId);
void masterRecipe(int dishId);
void befriend(int npcId);

void unlinkProvider(const char* providerId);
void reloadScene();
void wipeAndReload();
/// Erases the player's records, signs out and quits. The account itself stays.
void eraseAndQuit();

} // namespace cheats
