// What the hero and inventory screens report to whoever opened them.
#pragma once

/// The codes of GameTop_Hero. A select button that its owner added reports its own tag.
namespace HeroPanelCode {
constexpr int Closed = 999;
constexpr int Enhanced = 1001; ///< By an upgrade, or the weapon chosen at evolution. Comes without the panel.
constexpr int SlotAdded = 1002;
constexpr int Fired = 100000; ///< The medals are paid; the owner removes the hero.
constexpr int LevelChanged = 100002;
} // namespace HeroPanelCode

/// The codes of GameTop_Inven. It has hidden itself for all but the first.
namespace InvenPanelCode {
constexpr int GoodsSold = 400;
constexpr int TotemGone = 401; ///< Sold or put on.
constexpr int FeverTicketUsed = 402;
constexpr int Combined = 403;
constexpr int Closed = 999;
} // namespace InvenPanelCode

/// The lists of the inventory, and the tags of their tabs.
namespace InvenCategory {
constexpr int Ingredients = 100;
constexpr int Dishes = 101;
constexpr int Totems = 102;
constexpr int Others = 103;
} // namespace InvenCategory

/// The codes of the popups, beside PopupCallbackCode::Closed.
namespace HeroPopupCode {
constexpr int WeaponChosen = 1; ///< The value is the weapon.
constexpr int JobChanged = 1;
constexpr int BookRewardTaken = 104;
constexpr int RecruitedWithGems = 111;
constexpr int Sacrificed = 307;
constexpr int EquipTotem = 600;   ///< The value is the totem's seq.
constexpr int UnequipTotem = 601; ///< The same; the gems are paid.
constexpr int HeroChosen = 800;   ///< The value is the hero's seq.
constexpr int ChefChosen = 801;   ///< The value is the chef's number.
constexpr int Renamed = 900;
constexpr int Sold = 9000;
constexpr int SaleClosed = 9003;
} // namespace HeroPopupCode
