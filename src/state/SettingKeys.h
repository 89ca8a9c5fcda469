#pragma once

/// Keys of the local settings: choices and one-time marks that stay on the device. Integers unless noted.
namespace SettingKey {
constexpr const char* Language = "languageType";
constexpr const char* MusicVolume = "bVolume";
constexpr const char* EffectVolume = "eVolume";
constexpr const char* Notifications = "push";
constexpr const char* KeepScreenOn = "screenonoff";
constexpr const char* TermsAgreed = "temrsagree"; // Spelled so on every device already.

constexpr const char* HeroSort = "sorthero";
constexpr const char* RecipeSort = "sortfood";
constexpr const char* BuildingSort = "sortbuilding";

constexpr const char* Dress = "__dress";
constexpr const char* VillageType = "__vil_type";
constexpr const char* HeroNicknamePrefix = "heronick";          ///< Text; the hero's seq follows.
constexpr const char* DungeonRepeatPrefix = "__dungeon_repeat"; ///< Bool; the slot's number follows.

// Bools that are true until the village has been visited.
constexpr const char* DarkVillageFirst = "__darkvil_first";
constexpr const char* SantaVillageFirst = "__santavil_first";
constexpr const char* CherryVillageFirst = "__cherryvil_first";
constexpr const char* SummerVillageFirst = "__summervil_first";

constexpr const char* EventStallSeen = "__event_darkvil_first";
constexpr const char* ContestHallSeen = "__contest_first_enter";
constexpr const char* ContestGameSeen = "__contest_game_first"; ///< Bool.
constexpr const char* ContestTutorial = "__contest_tuto_first";
constexpr const char* CollectionChecked = "checkCollectionBookWithHero";
constexpr const char* FreeGemClaims = "getfreegem";
constexpr const char* CheatGameSpeed = "cheatgamespeed";
} // namespace SettingKey
