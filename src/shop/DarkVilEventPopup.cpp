/*
 * Runs an event stall with three tabs: goods for gems or real money, goals, and offers paid in
 * event coins. The member village selects the stall's contents; init takes it from GameData and
 * builds the goals and offers pages only while that event runs. Buttons arrive in
 * menuButtonClicked, taps on the goods cards through their list, and taps on the other pages
 * through onTouchEnded. Opening a dialog or child popup switches touch off, and popupCallback
 * switches it on again and redraws what a purchase has changed.
 */
#include "shop/DarkVilEventPopup.h"

#include "framework/Dialogs.h"
#include "framework/SoundManager.h"
#include "platform/engine/Settings.h"
#include "shell/Purchases.h"
#include "shop/DarkVilBuyPopup.h"
#include "shop/DarkVilEventRewardPopup.h"
#include "shop/EventRules.h"
#include "shop/EventStalls.h"
#include "shop/PackagePopup.h"
#include "shop/ShopCards.h"
#include "shop/ShopRules.h"
#include "state/GameData.h"
#include "state/SettingKeys.h"
#include "state/TextData.h"
#include "state/UserInventory.h"
#include "text/common.h"
#include "text/shop.h"

namespace {
// The code that the costume question's buy button reports. popupCallback handles it in one switch
// with the kBought codes of two other popups, so all three must differ.
constexpr int kBuyCostume = 6;
// Card 0 is the package and the costumes count from 1. costumeOf and the picture numbers rely on
// this.
constexpr int kPackageCard = 0;
constexpr int kFirstVisitTalk = 37;
constexpr int kDialogZ = 10;
/// The goals' help, the rewards' overview and an offer's trade popup.
constexpr int kChildZ = 2;
constexpr int kMessageZ = 1;
constexpr Color kCooldownRed{110, 0, 50};
constexpr float kCardY = 145;
constexpr float kPriceSize = 20;
constexpr Size kGoodsContent{840, 300};
/// A tab's caption is set in the button, this much narrower.
constexpr float kCaptionInset = 5;

ui::Style tabCaption() {
    const TextData* texts = TextData::getInstance();
    return ui::caption(texts->isJapanese() || texts->isGerman() ? 16 : 18);
}
} // namespace

bool DarkVilEventPopup::init() {
    if (!CommonPopup::init()) return false;
    // An invalid stored type is passed over, and village keeps its initial value.
    if (const int stored = GameData::getVillageType(); SeasonalEvent::isValid(stored)) village = stored;
    addMainPopup("popup_heroupgrade.png");
    addMainMenu();
    addCloseButton();
    setSwallowTouches(true);

    const float middle = frameSize().width / 2;
    const ui::Style caption = tabCaption();
    tabs = addTabs({BuildingId::Shop, Text::StallGoalsTab, Text::StallOffersTab}, {caption, caption, caption},
                   TagFirstTab, {14, 366});
    for (int tab = 0; tab < TabCount; ++tab) {
        MenuItem* button = tabs.button(tab);
        // The caption is looked up by tag and checked for being a label, so a button without one
        // is left as it is.
        if (auto* label = dynamic_cast<Label*>(button->getChildByTag(ui::kCaptionTag)))
            label->setDimensions(button->getWidth() - kCaptionInset, button->getHeight());
        pages[tab] = ui::addSprite(mainPopup, "box_hero_weapon_upgrade.png",
                                   ui::at(middle, 13).anchor(Anchor::Bottom).z(1));
        tabs.setPage(tab, pages[tab]);
    }
    // Goods can be bought at any time, so this page is always filled. The other two need a running
    // event, which is why openTab and onTouchEnded ask for one before they use them.
    addGoodsPage(pages[GoodsTab]);
    if (shop::isEventRunning(village)) {
        addGoalsPage(pages[GoalsTab]);
        addOffersPage(pages[OffersTab]);
    }
    coinCounter =
        shop::addEventPurse(mainPopup, village, ui::at(middle, pages[GoodsTab]->getHeight() - 28).z(1));
    // Has to come after the purse is made, because setState shows or hides it through coinCounter.
    setState(GoodsTab);
    return true;
}

// The popup's title is set here and not in init. An invalid type changes neither the title nor
// village.
void DarkVilEventPopup::setShopState(int type) {
    if (!SeasonalEvent::isValid(type)) return;
    village = type;
    addPopupTitle(shop::stallOf(village).titleText);
}

void DarkVilEventPopup::checkFirstEventDialogue() {
    Settings* settings = Settings::getInstance();
    // The talk belongs to the Dark event, whichever village the stall shows. While that event is
    // not running the setting stays 0, so the talk is still to come.
    if (settings->getInt(SettingKey::EventStallSeen) != 0 || !shop::isEventRunning(SeasonalEvent::Dark))
        return;
    // Touch stays off for the whole talk, until popupCallback hears a code other than
    // TalkNextLine.
    setTouchEnabled(false);
    ui::startTalk({this, ui::kTalkZ}, kFirstVisitTalk);
    settings->setInt(SettingKey::EventStallSeen, 1);
    // Written out at once, so that the talk does not come again if the app ends soon after.
    settings->flush();
}

void DarkVilEventPopup::setState(int tab) {
    tabs.select(tab);
    // The info buttons are looked up by tag and may be absent, so each is tested before use.
    if (Node* info = mainMenu->getChildByTag(TagGoalsInfo)) info->setVisible(tab == GoalsTab);
    if (Node* info = mainMenu->getChildByTag(TagRewardsInfo)) info->setVisible(tab == OffersTab);
    // Event coins buy nothing on the goods tab, so the purse is hidden there. Hiding the counter's
    // parent takes the box away along with the number.
    coinCounter->getParent()->setVisible(tab != GoodsTab);
}

void DarkVilEventPopup::openTab(int tab) {
    // A locked tab is not selected: the current page stays and a dialog gives the reason.
    tab == GoodsTab || shop::isEventRunning(village) ? setState(tab) : explainLockedTab();
}

void DarkVilEventPopup::explainLockedTab() {
    GameData* data = GameData::getInstance();
    const int64_t cooldown = data->getTimerRemaining(SeasonalEvent::cooldownTimer(village));
    const bool otherRuns = data->getCurrentEvent() != SeasonalEvent::None;
    // A running event outranks the cooldown. With no event and 3600 left on the timer the stall is
    // resting; with another event running, the same timer is not mentioned; with neither, the
    // stall's own locked text is used.
    const bool resting = !otherRuns && cooldown > 0;
    const int reason = otherRuns ? Text::OtherFestivalRuns
                       : resting ? Text::FestivalResting
                                 : shop::stallOf(village).lockedText;
    const ui::Style style = ui::brown(24).outlined(Colors::Blush);
    InfomationPopup* dialog = ui::openDialog({this, kMessageZ});
    if (otherRuns)
        ui::addLabel(dialog->mainPopup, reason, style.boxed(340, 300), {257, 215});
    else if (resting)
        ui::addLabel(dialog->mainPopup, reason, style, {257, 215});
    else
        ui::addLabel(dialog->mainPopup, reason, style.boxed(460, 300), {257, 215});
    // Only a resting stall has a time to show, and it goes 50 below the reason.
    if (resting)
        ui::addLabel(dialog->mainPopup, shop::cooldownText(cooldown),
                     ui::text(22, kCooldownRed).outlined(Colors::Blush), {257, 165});
    dialog->addButton(PopupCallbackCode::Closed, DialogButtonStyle::Confirm, Text::Understood);
    setTouchEnabled(false);
}

void DarkVilEventPopup::showGoalsHelp() {
    const TextData* texts = TextData::getInstance();
    const float size = texts->isSpanish() || texts->isGerman() ? 20 : 22;
    InfomationPopup* dialog = ui::openDialog({this, kChildZ});
    ui::addLabel(dialog->mainPopup, Text::FestivalGoalsHelp,
                 ui::brown(size).boxed(430, 160).aligned(HAlign::Left, VAlign::Top), {257, 205});
    dialog->addButton(PopupCallbackCode::Closed, DialogButtonStyle::Confirm, Text::AllRight);
    setTouchEnabled(false);
}

void DarkVilEventPopup::setEventCoinCnt() {
    coinCounter->setString(shop::eventCoinText(village));
}

void DarkVilEventPopup::menuButtonClicked(MenuItem* item) {
    switch (item->getTag()) {
    case TagClose: return close();
    case TagGoalsInfo: return showGoalsHelp();
    case TagRewardsInfo:
        // Asked again at the press, since the event can end while the popup is open.
        if (!shop::isEventRunning(village)) return;
        ui::open<DarkVilEventRewardPopup>(this, this, kChildZ, village);
        return setTouchEnabled(false);
    default:
        // Tab buttons are numbered from TagFirstTab, so TagFirstTab + 1 means tab 1. A tag outside
        // the range is ignored.
        if (const int tab = item->getTag() - TagFirstTab; tab >= 0 && tab < TabCount) openTab(tab);
    }
}

void DarkVilEventPopup::popupCallback(int code, int value) {
    // The talk is still going on at this code, so touch must stay off. The other codes reach the
    // next line.
    if (code == PopupCallbackCode::TalkNextLine) return;
    setTouchEnabled(true);
    switch (code) {
    // A trade changes both the offer and the coin balance, so both are redrawn.
    case DarkVilBuyPopup::kBought: refreshOffers(); return setEventCoinCnt();
    // The question was opened with the costume's number, and `value` brings it back.
    case kBuyCostume: return buyCostume(value);
    case PackageDarkvilPopup::kBought: return refreshGoods();
    }
}

void DarkVilEventPopup::onTouchEnded(const Touch& touch) {
    CommonPopup::onTouchEnded(touch);
    const int tab = tabs.selected();
    // The goods tab is left out because its list reports taps through its own callback. The other
    // pages have nothing to tap unless the event runs.
    if (tab == GoodsTab || !shop::isEventRunning(village)) return;
    // The tap handlers expect a point counted from the page's own corner, not from the screen's.
    const Vec2 point = pages[tab]->convertToNodeSpace(touch.location);
    tab == GoalsTab ? goalsPageTapped(point) : offersPageTapped(point);
}

void DarkVilEventPopup::addGoodsPage(Node* page) {
    ui::addSprite(page, "box_event_shop2.png", ui::centerOf(page, {0, -24}));
    ui::addPlate(page, "txtbox_event_shop2_topinfo.png", Text::StallGoodsHeading, ui::brown(18),
                 ui::at(page->getWidth() / 2, page->getHeight() - 12).anchor(Anchor::Top));
    goodsList = addList(
        page, {12, 14, 582, 334}, [this](Node* card, Vec2) { goodsCardTapped(card->getTag()); },
        ScrollDirection::Horizontal);
    // Needs goodsList, so the list is created first.
    refreshGoods();
}

void DarkVilEventPopup::refreshGoods() {
    // The offset is read before the cards are built anew and put back afterwards, so the player
    // stays at the card just bought.
    const float place = goodsList->getScrollOffset();
    shop::CardShelf shelf(goodsList, kGoodsContent, kCardY);
    // The upper bound is included because the package comes on top of the costumes: a stall with 4
    // costumes has 5 cards, 0 to 4.
    for (int index = 0; index <= shop::kCostumesPerStall; ++index)
        setItemPanel(shelf.add(index == kPackageCard ? shop::CardKind::Store : shop::CardKind::Goods, index),
                     index);
    goodsList->setScrollOffset(place);
}

// Fills one empty card. The footer of the package shows the store's price for its product, while a
// costume shows its price in gems.
void DarkVilEventPopup::setItemPanel(Node* card, int index) {
    if (index == kPackageCard) {
        const shop::EventStall& stall = shop::stallOf(village);
        shop::addCardPicture(card, stall.packagePicture);
        shop::addCardTitle(card, shop::CardKind::Store, stall.packageText,
                           TextData::getInstance()->isSpanish() ? 17 : 20);
        shop::addCardFooter(card, GameUtil::getInappPrice(shop::productOfPackage(stall.package)), kPriceSize);
    } else {
        // Picture numbers run on from stall to stall. With 4 costumes each, the Dark stall uses 1
        // to 4 and the next stall's first costume is 5.
        const int number = (village - SeasonalEvent::Dark) * shop::kCostumesPerStall + index;
        shop::addCardPicture(card, "img_eventshop_skin" + std::to_string(number) + ".png");
        const TextData* texts = TextData::getInstance();
        shop::addCardTitle(card, shop::CardKind::Goods, costumeOf(index),
                           texts->isEnglish() || texts->isSpanish() ? 18 : 20)
            ->setDimensions(160, 100);
        shop::addCardPrice(card, MoneyType::Gem, GameData::getInstance()->getDressPrice(costumeOf(index)),
                           kPriceSize);
    }
    // The cover goes on last, so that it lies over the picture, the title and the price.
    // goodsCardTapped asks the same flag and ignores the card.
    if (!getBuyFlag(index)) return;
    Sprite* cover = ui::addSprite(card, "card_inappshop_buy.png", ui::centerOf(card));
    const TextData* texts = TextData::getInstance();
    const bool longWords = texts->isEnglish() || texts->isSpanish() || texts->isGerman();
    ui::addLabel(cover, Text::AlreadyYours, ui::onPicture(longWords ? 18 : 24, Colors::White),
                 {cover->getWidth() / 2, 40});
}

bool DarkVilEventPopup::getBuyFlag(int index) const {
    const GameData* data = GameData::getInstance();
    return index == kPackageCard ? data->getBuyPackageFlag(shop::stallOf(village).package)
                                 : data->isExistDress(costumeOf(index));
}

int DarkVilEventPopup::costumeOf(int index) const {
    // Index 1 is the first costume, hence the 1 taken off: with firstCostume at 10, index 3 gives
    // 12. Index 0 is the package and must not be passed.
    return shop::stallOf(village).firstCostume + index - 1;
}

void DarkVilEventPopup::goodsCardTapped(int index) {
    if (getBuyFlag(index)) return;
    if (index != kPackageCard) return addBuyCostumePopup(index);
    // The package goes to its own popup, whose kBought leads back to refreshGoods.
    ui::open<PackageDarkvilPopup>(this, this, kDialogZ)->setPackage(village);
    setTouchEnabled(false);
}

void DarkVilEventPopup::addBuyCostumePopup(int index) {
    const GameData* data = GameData::getInstance();
    const int dress = costumeOf(index);
    const int price = data->getDressPrice(dress);
    // The dialog is given the costume's number, because by the time of the answer only the code
    // and the value are left to tell which one was meant.
    InfomationPopup* dialog = ui::openDialog({this, kDialogZ}, dress);
    Node* content = dialog->mainPopup;
    ui::addLabel(content, Text::CostumeQuestion, ui::caption(24), {257, 250});
    ui::addLabel(content, data->getDressDesc(dress),
                 ui::text(20, Colors::Navy).outlined(Colors::White).boxed(420, 300), {257, 190});
    // The icon starts at 450 and the price ends at 440, so a longer number grows to the left and
    // never runs into the icon.
    constexpr Vec2 kGemIconAt{450, 135};
    ui::addSprite(content, ui::moneyIcon(MoneyType::Gem),
                  ui::at(kGemIconAt).anchor(Anchor::Left).scale(0.5f));
    ui::addLabel(content, tr(Text::GemPriceLine, price), ui::text(20, Colors::Umber),
                 ui::at(kGemIconAt + Vec2{-10, 2}).anchor(Anchor::Right));
    // Without enough gems the dimmed button reports Closed, which gives touch back and buys
    // nothing.
    if (UserInventory::getInstance()->canAfford(MoneyType::Gem, price))
        dialog->addButton(kBuyCostume, DialogButtonStyle::Confirm, Text::Buy);
    else
        dialog->addButton(PopupCallbackCode::Closed, DialogButtonStyle::Dimmed, Text::NotEnoughGems);
    setTouchEnabled(false);
}

void DarkVilEventPopup::buyCostume(int dressId) {
    GameData* data = GameData::getInstance();
    // The price is looked up again and the payment decides. If it fails, the method ends before
    // the sound and before the costume is added.
    if (!UserInventory::getInstance()->spendMoney(MoneyType::Gem, data->getDressPrice(dressId))) return;
    SoundManager::getInstance()->playEffectCoin();
    data->addDress(dressId, true);
    report(PopupCallbackCode::Closed); // The restaurant shows the new balance.
    // Builds the cards again, now that the costume counts as owned, so its card gets the cover.
    refreshGoods();
}
