// What slots and popups report to the dungeon screen.
#pragma once

/// The types of DungeonDelegate::dungeonCallback.
namespace DungeonCallbackCode {
constexpr int PartyButton = 1;
constexpr int MapButton = 2;
constexpr int NewRecipes = 3;
constexpr int VideoChest = 4;
constexpr int ChestOpened = 5;
constexpr int BagDelivered = 6; ///< The bag is still filled at this moment.
} // namespace DungeonCallbackCode

/// The codes of DungeonLayer::popupCallback, beside the framework's own. A value is the slot's number.
namespace DungeonPopupCode {
constexpr int WatchChestVideo = 4;
constexpr int BuyBringAll = 6;
constexpr int PartyChanged = 101;
constexpr int PartyConfirmed = 102;
constexpr int StageChosen = 200; ///< The record holds the new map, and the floor below the chosen one.
constexpr int BuySlot = 300;
constexpr int BagEnlarged = 301;
constexpr int PartySpotlight = 400;
constexpr int BagSpotlight = 401;
constexpr int RestaurantSpotlight = 402;
constexpr int MapSpotlight = 403;
} // namespace DungeonPopupCode
