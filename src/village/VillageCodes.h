#pragma once

/// The codes of VillageLayer::popupCallback, beside the framework's own.
namespace VillagePopupCode {
constexpr int GiftGiven = 2;
constexpr int ShopPaid = 104;
constexpr int PrizeWon = 105;
constexpr int RecruitPaid = 111;
constexpr int Build = 200; ///< The value is a BuildingId.
constexpr int BuyLot = 303;
constexpr int MoneyChanged = 404;
constexpr int BountyClaimed = 700;
} // namespace VillagePopupCode

/// The codes of WantedPopup::popupCallback. The value of all but the first is a bounty's seq.
namespace WantedPopupCode {
constexpr int BuySlot = 303;
constexpr int SkipCooldown = 306;
constexpr int HuntStarted = 500;
constexpr int Claim = 600;
} // namespace WantedPopupCode
