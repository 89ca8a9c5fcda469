#pragma once

#include "state/ObjectIds.h"

// What popups, panels and visitors report to the restaurant screen, and the tags of its nodes.

/// The codes of GameLayer::popupCallback, beside the framework's own.
namespace GameLayerPopupCode {
constexpr int BalloonIngredients = 15;
constexpr int BalloonGems = 16;
constexpr int BalloonFever = 17;
constexpr int BalloonDeclined = 18;
constexpr int StartDarkEvent = 20;
constexpr int StartSantaEvent = 21;
constexpr int StartCherryEvent = 22;
constexpr int StartSummerEvent = 23;
constexpr int NoticeRead = 24;
constexpr int ReviewAccepted = 51;
constexpr int BuyFeverPack = 55;
constexpr int UseFeverTicket = 57;
constexpr int WatchCropRainVideo = 58;
constexpr int LargeOrderDelivered = 102;
constexpr int LargeOrderSkipped = 103;
constexpr int ChefSpotlight = 500;
constexpr int AchievementSpotlight = 501;
constexpr int ManageClosed = 600;
constexpr int DishUpgraded = 603;
constexpr int TruckUpgraded = 608;
constexpr int QuestClaimed = 700; ///< The value is the claimed quest.
constexpr int QuestInfo = 701;    ///< The value is the current quest.
constexpr int QuestChainFinished = 702;
constexpr int NicknameChanged = 800;
constexpr int TutorialNicknameChanged = 801;
constexpr int ManageClosedWithSkin = 1000;
constexpr int ManageClosedWithDress = 1001; ///< The value is the dress.
constexpr int VillageChosen = 1100;         ///< The value is FirstVillage plus a VillageType.
constexpr int FirstVillage = 1101;
constexpr int HeroesSold = 9000;
constexpr int HeroSaleClosed = 9003;
} // namespace GameLayerPopupCode

/// The types of GameBottomDelegate::GameBottomCallback.
namespace GameBottomCode {
constexpr int Closed = 0;
constexpr int MoneyChanged = 1; ///< Or the stock of a dish.
constexpr int HeroChanged = 2;
constexpr int DishCooked = 3; ///< The value is the dish.
constexpr int OpenPackages = 4;
constexpr int OpenHeroSort = 5;
constexpr int OpenRecipeSort = 6;
constexpr int OpenHeroSale = 7;
constexpr int FeverTicketUsed = 11;
constexpr int CookPanelOpened = 12;
constexpr int CookPanelClosed = 13;
constexpr int BiggerTruckNeeded = 310;
} // namespace GameBottomCode

/// The types of CommonLayerDelegate::layerCallback.
namespace LayerCallbackCode {
constexpr int ShowScreen = 0; ///< The value is a GameState.
constexpr int HeroChanged = 1;
constexpr int MoneyChanged = 2;
} // namespace LayerCallbackCode

/// The codes of CustomerDelegate::customerCallback.
namespace CustomerCode {
constexpr int Served = 0;
constexpr int GaveUp = 1;
constexpr int TutorialArrival = 100;
} // namespace CustomerCode

/// The buttons of the restaurant's top and bottom menus.
namespace GameLayerMenuTag {
constexpr int Village = 0;
constexpr int KitchenTab = 1;
constexpr int InventoryTab = 2;
constexpr int HeroesTab = 3;
constexpr int ShopTab = 4;
constexpr int Dungeon = 5;
constexpr int Options = 7;
constexpr int Achievements = 8;
constexpr int Collection = 9;
constexpr int LargeOrders = 10;
constexpr int Manage = 11;
constexpr int Packages = 12;
constexpr int TownMap = 13;
constexpr int Notice = 14;
constexpr int FeverTicket = 53;
constexpr int CropRain = 54;
} // namespace GameLayerMenuTag

/// The restaurant's bottom panels, in the order of their tabs.
namespace BottomPanel {
constexpr int Kitchen = 0;
constexpr int Inventory = 1;
constexpr int Heroes = 2;
constexpr int Shop = 3;
constexpr int Count = 4;
} // namespace BottomPanel

/// The values of UserDataKey::TutoStep. The lessons and Resting are never stored.
namespace TutorialStep {
constexpr int Prologue = 0;
constexpr int DriveIn = 1;
constexpr int FirstSale = 2;
constexpr int FirstRecruit = 3;
constexpr int SecondRecruit = 4;
constexpr int FormParty = 5;
constexpr int CollectLoot = 6;
constexpr int FirstCooking = 7;
constexpr int Finished = 8;
constexpr int LargeOrderLesson = 9;
constexpr int MapLesson = 10;
constexpr int LotLesson = 11;
constexpr int NicknameLesson = 12;
constexpr int AchievementLesson = 13;
constexpr int Resting = 14;
} // namespace TutorialStep

/// The values of UserDataKey::TruckSkin.
namespace TruckSkin {
constexpr int Plain = 0;
constexpr int Pumpkin = 1;
constexpr int Santa = 2;
constexpr int Cherry = 3;
constexpr int Summer = 4;
} // namespace TruckSkin

/// The quests with which the large orders and the achievements are unlocked.
constexpr int kLargeOrderQuest = ObjectId::quest(4);
constexpr int kAchievementQuest = ObjectId::quest(5);
/// The quest that counts balloon prizes, and begins with a balloon.
constexpr int kBalloonQuest = ObjectId::quest(24);
/// The dish that the tutorial teaches, and that the first quest asks to sell.
constexpr int kTutorialDish = 10010002;
