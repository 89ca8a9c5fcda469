// What a tap on a card of the shop tab does.
#include "framework/Dialogs.h"
#include "framework/Effects.h"
#include "framework/Icons.h"
#include "framework/SoundManager.h"
#include "goals/BoxOpenPopup.h"
#include "platform/engine/Dialog.h"
#include "shell/Device.h"
#include "shell/Purchases.h"
#include "shell/VideoAds.h"
#include "shop/DozenBuyPopup.h"
#include "shop/GameBottom_Shop.h"
#include "shop/ShopCards.h"
#include "shop/ShopRules.h"
#include "state/GameData.h"
#include "state/TextData.h"
#include "state/UserInventory.h"
#include "text/common.h"
#include "text/shop.h"

namespace {

/// What the shop's confirmations report.
enum Code { WatchVideo = 3, BuySmallBundle = 4, BuyLargeBundle = 5, BuyGold = 8, BuyFeverPack = 9 };

constexpr int kPopupZ = 2;
constexpr ui::Style kGoodsLine = ui::text(20, Colors::Navy).outlined(Colors::White);

struct BundleWords {
    int question;
    int contracts;
    int gold;
};
/// By PackageCard.
constexpr std::array<BundleWords, 2> kBundleWords{{
    {Text::SmallBundleQuestion, Text::SmallBundleContracts, Text::SmallBundleGold},
    {Text::LargeBundleQuestion, Text::LargeBundleContracts, Text::LargeBundleGold},
}};

Node* halfSize(Node* icon) {
    icon->setScale(0.5f);
    return icon;
}

/// A dialog's question, and below it a line of icons and words.
void addOffer(InfomationPopup* dialog, const ui::Words& question, const std::vector<Node*>& goods) {
    ui::addLabel(dialog->mainPopup, question, ui::caption(24).boxed(440, 64), {257, 250});
    ui::add(dialog->mainPopup, ui::makeRow(goods, 8), {257, 190});
}

} // namespace

void GameBottom_Shop::cardTapped(int tag) {
    switch (currentPage) {
    case ShopPage::Medals: return askForQuantity(tag);
    case ShopPage::Gold:
        ui::askToPay({this, kPopupZ}, Text::GoldForGemsQuestion,
                     {MoneyType::Gem, shop::kGoldDeals.at(tag).price}, BuyGold, tag);
        return suspendTouches();
    case ShopPage::Gems: return gemCardTapped(tag);
    case ShopPage::Packages: return packageCardTapped(tag);
    }
}

void GameBottom_Shop::gemCardTapped(int tag) {
    if (tag == GemCard::CrossPromo) return takeCrossPromoGems();
    if (tag >= GemCard::FirstPack)
        return GameUtil::buyInapp(InappProduct::FirstGems + tag - GemCard::FirstPack);
    if (shop::secondsLeft(shop::kTimedGifts[tag].timer) > 0) return;
    tag == GemCard::Free ? takeFreeGem() : askForVideo();
}

void GameBottom_Shop::packageCardTapped(int tag) {
    if (tag >= PackageCard::FirstPackage) return report(GameBottomCode::OpenPackages);
    tag == PackageCard::Fever ? askForFeverPack() : askForBundle(tag);
}

void GameBottom_Shop::askForQuantity(int card) {
    buyItemType = card;
    ui::open<DozenBuyPopup>(this, this, kPopupZ)->setBuyItemType(card);
    suspendTouches();
}

void GameBottom_Shop::askForVideo() {
    InfomationPopup* dialog = ui::openDialog({this, kPopupZ});
    ui::addLabel(dialog->mainPopup, Text::VideoGemsQuestion, ui::brown(24).boxed(440, 90), {257, 220});
    Label* reward = ui::makeLabel(tr(Text::VideoGemsReward, shop::kTimedGifts[GemCard::Video].gems),
                                  ui::text(24, Colors::Maroon));
    ui::add(dialog->mainPopup,
            ui::makeRow({reward, halfSize(create<Sprite>(ui::moneyIcon(MoneyType::Gem)))}, 4), {257, 150});
    dialog->addButton(WatchVideo, DialogButtonStyle::Confirm, Text::Buy);
    suspendTouches();
}

void GameBottom_Shop::askForBundle(int card) {
    const BundleWords& words = kBundleWords.at(card);
    const ui::Price price{MoneyType::Gem, shop::kBundleDeals[card].price};
    InfomationPopup* dialog = ui::openDialog({this, kPopupZ});
    addOffer(dialog, words.question,
             {halfSize(create<Sprite>("icon_contract02.png")), ui::makeLabel(words.contracts, kGoodsLine),
              halfSize(create<Sprite>(ui::moneyIcon(MoneyType::Gold))),
              ui::makeLabel(words.gold, kGoodsLine)});
    ui::addPriceLine(dialog, price);
    ui::addPayButton(dialog, price, BuySmallBundle + card);
    suspendTouches();
}

void GameBottom_Shop::askForFeverPack() {
    const InappGrant& goods = GameUtil::getInappGrant(InappProduct::FeverTickets);
    InfomationPopup* dialog = ui::openDialog({this, kPopupZ});
    addOffer(dialog, tr(Text::BuyQuestion, tr(Text::FeverPack)),
             {halfSize(GameUtil::getGameIcon(goods.itemId)),
              ui::makeLabel(tr(goods.itemId) + " : " + tr(Text::PieceCount, goods.itemCount), kGoodsLine)});
    ui::addLabel(dialog->mainPopup, GameUtil::getInappPrice(InappProduct::FeverTickets),
                 ui::text(24, Colors::Umber), {257, 137});
    dialog->addButton(BuyFeverPack, DialogButtonStyle::Confirm, Text::Buy);
    suspendTouches();
}

void GameBottom_Shop::popupCallback(int code, int value) {
    switch (code) {
    case PopupCallbackCode::Closed: playSound(Sound::PopupClose); break;
    case WatchVideo: return startVideo();
    case BuySmallBundle:
    case BuyLargeBundle: buyBundle(code - BuySmallBundle); break;
    case DozenBuyPopup::kBought: return medalGoodsBought(value);
    case BuyGold: buyGold(value); break;
    case BuyFeverPack: GameUtil::buyInapp(InappProduct::FeverTickets); break;
    default: return;
    }
    resumeTouches();
}

void GameBottom_Shop::takeFreeGem() {
    giveGems(GemCard::Free, shop::kTimedGifts[GemCard::Free].gems);
    startGiftWait(GemCard::Free);
    if (shop::countFreeGemClaim()) GameUtil::showInterstitialAds();
}

void GameBottom_Shop::takeCrossPromoGems() {
    GameData* data = GameData::getInstance();
    if (!GameUtil::isInstallPelmorGame() || data->getDataFlag(DataFlag::CrossPromoGems))
        return GameUtil::openPelmorGame();
    data->setDataFlag(DataFlag::CrossPromoGems);
    giveGems(GemCard::CrossPromo, shop::kCrossPromoGems);
    shop::showCrossPromoTaken(cardOf(ShopPage::Gems, GemCard::CrossPromo));
}

void GameBottom_Shop::startVideo() {
    if (GameUtil::requestVideoAds(VideoSlot::ShopGem, this)) return;
    messageBox(tr(Text::NoVideo), "");
    resumeTouches();
}

void GameBottom_Shop::videoAdsCallback(bool rewarded) {
    runAction(act::call([this, rewarded] { videoAdsCallbackCallback(rewarded); }));
}

void GameBottom_Shop::videoAdsCallbackCallback(bool rewarded) {
    if (rewarded) giveGems(GemCard::Video, shop::kTimedGifts[GemCard::Video].gems);
    startGiftWait(GemCard::Video); // A skipped video costs the wait too.
    resumeTouches();
}

void GameBottom_Shop::buyGold(int card) {
    const shop::GemDeal& deal = shop::kGoldDeals.at(card);
    if (!shop::buyGemDeal(deal)) return;
    showGain(ShopPage::Gold, card, GainKind::Gold, deal.gold);
    SoundManager::getInstance()->playEffectCoin();
    report(GameBottomCode::MoneyChanged);
}

void GameBottom_Shop::buyBundle(int card) {
    if (!shop::buyGemDeal(shop::kBundleDeals.at(card))) return;
    SoundManager::getInstance()->playEffectCoin();
    report(GameBottomCode::HeroChanged);
}

void GameBottom_Shop::medalGoodsBought(int count) {
    report(GameBottomCode::MoneyChanged);
    if (buyItemType == MedalCard::TotemBox) // Touches resume when the box reports.
        return ui::open<BoxOpenPopup>(this, this, kPopupZ)
            ->setBoxType(BoxType::Shop, shop::kTotemsPerBox * count);
    showGain(ShopPage::Medals, buyItemType,
             buyItemType == MedalCard::Contract ? GainKind::Contract : GainKind::PremiumContract, count);
    resumeTouches();
}

void GameBottom_Shop::giveGems(int card, int gems) {
    UserInventory::getInstance()->addMoney(MoneyType::Gem, gems);
    showGain(ShopPage::Gems, card, GainKind::Gem, gems);
    SoundManager::getInstance()->playEffectCoin();
    report(GameBottomCode::MoneyChanged);
}

void GameBottom_Shop::startGiftWait(int card) {
    const shop::TimedGift& gift = shop::kTimedGifts[card];
    GameData::getInstance()->startTimer(gift.timer, gift.waitMs);
    shop::removeCardMark(cardOf(ShopPage::Gems, card));
    updateSec();
}

void GameBottom_Shop::showGain(int page, int card, GainKind kind, int amount) {
    if (Node* node = cardOf(page, card)) ui::addGain(node, kind, amount, ui::centerOf(node, {30, 0}));
}

void GameBottom_Shop::suspendTouches() {
    if (auto* restaurant = dynamic_cast<CommonLayer*>(getParent())) restaurant->setTouchEnabled(false);
    setTouchEnabled(false);
}

void GameBottom_Shop::resumeTouches() {
    setTouchEnabled(true);
    setParentTouchEnabled(true);
}
