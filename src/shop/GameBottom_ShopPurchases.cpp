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
#include "shop/Rewards.h"
#include "shop/ShopCards.h"
#include "shop/ShopRules.h"
#include "state/GameData.h"
#include "state/TextData.h"
#include "state/TextFormat.h"
#include "state/UserDatabase.h"
#include "state/UserInventory.h"
#include "text/common.h"
#include "text/shop.h"

namespace {

/// What the shop's confirmations report.
enum Code { WatchVideo = 3, BuySmallBundle = 4, BuyLargeBundle = 5, BuyGold = 8, BuyFeverPack = 9 };

// Above kBoxZ, so that a dialog is drawn over the panel's own contents.
constexpr int kPopupZ = 2;
/// The totem box's reveal stands on the panel itself.
constexpr int kBoxZ = 0;
constexpr ui::Style kGoodsLine = ui::text(20, Colors::Navy).outlined(Colors::White);

// Text ids for one bundle's dialog. The row index is the card's tag, which also picks the price
// from shop::kBundleDeals, so both tables must keep the same order.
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

constexpr float kIconScale = 0.5f;
constexpr Vec2 kGemIconAt{450, 135};
/// The gem price stands this far left of and above its icon.
constexpr Vec2 kGemPriceBeforeIcon{-10, 2};
// The icon ends at this point and its words start kGoodsGap to the right of it, at x 90. The gold
// at kGoldAt is laid out the same way, with its words from x 345.
constexpr Vec2 kGoodsAt{80, 190};
constexpr Vec2 kGoldAt{340, 190};
constexpr float kGoodsGap = 10;
constexpr float kGoldGap = 5;

/// Headings on the packages page.
float headingSize() {
    const TextData* texts = TextData::getInstance();
    return texts->isEnglish() || texts->isJapanese() ? 22 : 24;
}

Sprite* addIcon(Node* content, Sprite* icon, const ui::Place& place) {
    return ui::add(content, icon, place.scale(kIconScale));
}

/// The gem icon, and the price to its left.
void addGemPrice(Node* content, int price) {
    // The icon starts at x 450 and the price ends at 440, two points higher, so a longer price
    // grows to the left and never runs into the icon.
    addIcon(content, create<Sprite>(ui::moneyIcon(MoneyType::Gem)), ui::at(kGemIconAt).anchor(Anchor::Left));
    ui::addLabel(content, tr(Text::GemPriceLine, price), ui::text(20, Colors::Umber),
                 ui::at(kGemIconAt + kGemPriceBeforeIcon).anchor(Anchor::Right));
}

/// Buy when the gems suffice, else the inactive button that only closes.
void addGemsButton(InfomationPopup* dialog, int price, int code) {
    // This only chooses the button. The balance is not held for the dialog, and the purchase
    // itself can still be refused when buyGemDeal returns false.
    if (UserInventory::getInstance()->canAfford(MoneyType::Gem, price))
        dialog->addButton(code, DialogButtonStyle::Confirm, Text::Buy);
    else
        dialog->addButton(PopupCallbackCode::Closed, DialogButtonStyle::Dimmed, Text::NotEnoughGems);
}

/// A package dialog's heading, and below it the goods: an icon with its words to the right.
void addGoods(Node* content, const ui::Words& heading, float headingSize, Sprite* icon,
              const ui::Words& words) {
    ui::addLabel(content, heading, ui::caption(headingSize), {257, 250});
    addIcon(content, icon, ui::at(kGoodsAt).anchor(Anchor::Right));
    ui::addLabel(content, words, kGoodsLine, ui::at(kGoodsAt + Vec2{kGoodsGap, 0}).anchor(Anchor::Left));
}

} // namespace

void GameBottom_Shop::cardTapped(int tag) {
    // Card tags are numbered per page, so the same tag means different goods on different pages
    // and is only meaningful together with currentPage.
    switch (currentPage) {
    case ShopPage::Medals: return askForQuantity(tag);
    case ShopPage::Gold: return askForGold(tag);
    case ShopPage::Gems: return gemCardTapped(tag);
    case ShopPage::Packages: return packageCardTapped(tag);
    }
}

void GameBottom_Shop::gemCardTapped(int tag) {
    if (tag == GemCard::CrossPromo) return takeCrossPromoGems();
    // Pack cards and gem products must run in the same order: the card at FirstPack + 2 buys the
    // product FirstGems + 2.
    if (tag >= GemCard::FirstPack)
        return GameUtil::buyInapp(InappProduct::FirstGems + tag - GemCard::FirstPack);
    // Only the Free and Video cards get this far, which keeps the tag within the timed gifts. A
    // tap during the wait is ignored without a message.
    if (shop::secondsLeft(shop::kTimedGifts[tag].timer) > 0) return;
    tag == GemCard::Free ? takeFreeGem() : askForVideo();
}

void GameBottom_Shop::packageCardTapped(int tag) {
    // Cards from FirstPackage on are not sold here; the owner of the panel is told to open the
    // packages. Below them, whatever is not the fever pack is taken as a bundle index.
    if (tag >= PackageCard::FirstPackage) return report(GameBottomCode::OpenPackages);
    tag == PackageCard::Fever ? askForFeverPack() : askForBundle(tag);
}

void GameBottom_Shop::askForQuantity(int card) {
    // Remembered because the quantity popup reports back only a count; medalGoodsBought reads it
    // to know which goods were chosen.
    buyItemType = card;
    auto* quantity = create<DozenBuyPopup>();
    // Leaving here keeps the touches on. They are suspended only once a popup is in place that can
    // give them back through popupCallback.
    if (!quantity) return;
    quantity->setBuyItemType(card);
    quantity->delegate = this;
    addChild(quantity, kPopupZ);
    suspendTouches();
}

void GameBottom_Shop::askForGold(int card) {
    const int price = shop::kGoldDeals.at(card).price;
    // The card travels with the dialog as its value and comes back in popupCallback, where BuyGold
    // passes it to buyGold.
    InfomationPopup* dialog = ui::openDialog({this, kPopupZ}, card);
    ui::addLabel(dialog->mainPopup, Text::GoldForGemsQuestion, ui::caption(24), {257, 200});
    addGemPrice(dialog->mainPopup, price);
    addGemsButton(dialog, price, BuyGold);
    suspendTouches();
}

void GameBottom_Shop::askForVideo() {
    constexpr Vec2 kRewardAt{252, 150};
    const float size = TextData::getInstance()->isSpanish() ? 22 : 24;
    InfomationPopup* dialog = ui::openDialog({this, kPopupZ});
    Node* content = dialog->mainPopup;
    ui::addLabel(content, Text::VideoGemsQuestion, ui::brown(size).outlined(Colors::Blush), {257, 215});
    const Label* reward =
        ui::addLabel(content, tr(Text::VideoGemsReward, shop::kTimedGifts[GemCard::Video].gems),
                     ui::text(size, Colors::Maroon), kRewardAt);
    // Placed from the measured width of the text, since its length changes with the language. A
    // reward text 100 wide puts the icon at x 252 + 50 + 14 = 316.
    addIcon(content, create<Sprite>(ui::moneyIcon(MoneyType::Gem)),
            ui::at(kRewardAt.x + reward->getWidth() / 2 + 14, kRewardAt.y - 2));
    dialog->addButton(WatchVideo, DialogButtonStyle::Confirm, Text::Buy);
    suspendTouches();
}

void GameBottom_Shop::askForBundle(int card) {
    // at() throws for a card without words, before the unchecked index into the deals on the next
    // line is reached.
    const BundleWords& words = kBundleWords.at(card);
    const int price = shop::kBundleDeals[card].price;
    InfomationPopup* dialog = ui::openDialog({this, kPopupZ});
    Node* content = dialog->mainPopup;
    addGoods(content, words.question, headingSize(), create<Sprite>("icon_contract02.png"), words.contracts);
    addIcon(content, create<Sprite>(ui::moneyIcon(MoneyType::Gold)), ui::at(kGoldAt).anchor(Anchor::Right));
    ui::addLabel(content, words.gold, kGoodsLine, ui::at(kGoldAt + Vec2{kGoldGap, 0}).anchor(Anchor::Left));
    addGemPrice(content, price);
    // The card is folded into the code: card 0 reports 4 and card 1 reports 5, and popupCallback
    // subtracts BuySmallBundle again. The two bundle codes must therefore stay adjacent and in
    // card order.
    addGemsButton(dialog, price, BuySmallBundle + card);
    suspendTouches();
}

void GameBottom_Shop::askForFeverPack() {
    constexpr float kFeverHeadingSize = 22;
    // The item id of the grant serves both for the icon and as the text id of the item's name.
    const InappGrant& goods = GameUtil::getInappGrant(InappProduct::FeverTickets);
    InfomationPopup* dialog = ui::openDialog({this, kPopupZ});
    Node* content = dialog->mainPopup;
    addGoods(content, tr(Text::BuyQuestion, tr(Text::FeverPack)), kFeverHeadingSize,
             GameUtil::getGameIcon(goods.itemId),
             formatText("%s : %s", tr(goods.itemId), tr(Text::PieceCount, goods.itemCount)));
    // Paid through the store and not with gems, so there is no gem icon and no check of the
    // balance.
    ui::addLabel(content, GameUtil::getInappPrice(InappProduct::FeverTickets), ui::text(20, Colors::Umber),
                 ui::at(460, 137).anchor(Anchor::Right));
    dialog->addButton(BuyFeverPack, DialogButtonStyle::Confirm, Text::Buy);
    suspendTouches();
}

void GameBottom_Shop::popupCallback(int code, int value) {
    // Cases that break are finished and get their touches back below. Cases that return look after
    // the touches themselves: a video keeps them off until it is over, and medal goods resume them
    // in their own order. A code that is not listed changes nothing.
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
    // The claim is counted after the gem is given and the wait has begun, so the gift is complete
    // before an ad can cover the panel.
    if (shop::countFreeGemClaim()) GameUtil::showInterstitialAds();
}

void GameBottom_Shop::takeCrossPromoGems() {
    GameData* data = GameData::getInstance();
    // The gems are paid once, and only while the other game is installed. In every other case the
    // card simply leads to that game, which is also all it does after the reward was taken.
    if (!GameUtil::isInstallPelmorGame() || data->getDataFlag(DataFlag::CrossPromoGems))
        return GameUtil::openPelmorGame();
    giveGems(GemCard::CrossPromo, shop::kCrossPromoGems);
    data->setDataFlag(DataFlag::CrossPromoGems);
    shop::showCrossPromoTaken(cardOf(ShopPage::Gems, GemCard::CrossPromo));
    report(GameBottomCode::MoneyChanged);
}

void GameBottom_Shop::startVideo() {
    // Once a video is accepted the touches stay off; videoAdsCallback brings them back when the ad
    // reports.
    if (GameUtil::requestVideoAds(VideoSlot::ShopGem, this)) return;
    messageBox(tr(Text::NoVideo), "");
    resumeTouches();
}

void GameBottom_Shop::videoAdsCallback(bool rewarded) {
    // Runs as an action of the panel, so the reward is handled by the panel's own scheduling and
    // not inside the ad's call.
    runAction(act::call([this, rewarded] { videoAdsCallbackCallback(rewarded); }));
}

void GameBottom_Shop::videoAdsCallbackCallback(bool rewarded) {
    if (rewarded) giveGems(GemCard::Video, shop::kTimedGifts[GemCard::Video].gems);
    startGiftWait(GemCard::Video); // A skipped video costs the wait too.
    resumeTouches();
}

void GameBottom_Shop::buyGold(int card) {
    const shop::GemDeal& deal = shop::kGoldDeals.at(card);
    // A refused deal shows no gain and reports nothing; popupCallback still resumes the touches
    // afterwards.
    if (!shop::buyGemDeal(deal)) return;
    showGain(ShopPage::Gold, card, GainKind::Gold, deal.gold);
    SoundManager::getInstance()->playEffectCoin();
    report(GameBottomCode::MoneyChanged);
}

void GameBottom_Shop::buyBundle(int card) {
    if (!shop::buyGemDeal(shop::kBundleDeals.at(card))) return;
    SoundManager::getInstance()->playEffectCoin();
    // A bundle holds contracts as well as gold, so it reports a different change than a plain gold
    // purchase does.
    report(GameBottomCode::HeroChanged);
}

void GameBottom_Shop::medalGoodsBought(int count) {
    // Called after the quantity popup has reported a purchase, so nothing is charged here.
    // Contracts only get their gain shown and the change reported, while totem boxes still have to
    // be opened.
    switch (buyItemType) {
    case MedalCard::TotemBox:
        // The box holds the touches itself until its reveal is over.
        shop::openTotemBox(this, this, kBoxZ, BoxType::Shop, shop::kTotemsPerBox * count);
        resumeTouches();
        return report(GameBottomCode::MoneyChanged);
    case MedalCard::Contract:
    case MedalCard::PremiumContract:
        showGain(ShopPage::Medals, buyItemType,
                 buyItemType == MedalCard::Contract ? GainKind::Contract : GainKind::PremiumContract, count);
        report(GameBottomCode::MoneyChanged);
        resumeTouches();
        if (buyItemType == MedalCard::PremiumContract) shop::countMedalContractQuest();
    }
}

void GameBottom_Shop::giveGems(int card, int gems) {
    // Only the effect on the card. The balance changes in the next line, even when the card is not
    // there to show it.
    showGain(ShopPage::Gems, card, GainKind::Gem, gems);
    UserInventory::getInstance()->addMoney(MoneyType::Gem, gems);
    SoundManager::getInstance()->playEffectCoin();
}

void GameBottom_Shop::startGiftWait(int card) {
    const shop::TimedGift& gift = shop::kTimedGifts[card];
    GameData* data = GameData::getInstance();
    // The due time is counted on the server's clock: at 1,000,000 ms with a wait of 600,000 it is
    // 1,600,000. It is set unsaved here, and the saveData below writes the timer record, so the
    // two belong together.
    data->setTimerDueTimeUnsaved(gift.timer, data->serverTime + gift.waitMs);
    report(GameBottomCode::MoneyChanged);
    UserDatabase::getInstance()->saveData(RecordKind::Timer);
    // The countdown shows from the next second's refresh.
    shop::removeCardMark(cardOf(ShopPage::Gems, card));
}

void GameBottom_Shop::showGain(int page, int card, GainKind kind, int amount) {
    // Null when the page has not been built or has no such card; then the effect is skipped.
    if (Node* node = cardOf(page, card)) ui::addGain(node, kind, amount, ui::centerOf(node));
}

void GameBottom_Shop::suspendTouches() {
    // The parent may be missing or of another type, in which case only the panel stops taking
    // touches. Every path that suspends must reach resumeTouches, or the screen stays dead.
    if (auto* restaurant = dynamic_cast<CommonLayer*>(getParent())) restaurant->setTouchEnabled(false);
    setTouchEnabled(false);
}

void GameBottom_Shop::resumeTouches() {
    setTouchEnabled(true);
    setParentTouchEnabled(true);
}
