/*
 * Shows the shop's stacks side by side, with a clock that counts down to the next free restock.
 * Tapping a stack on offer asks for gold, and tapping the restock button asks for gems unless the
 * restock is free. The answers come back through popupCallback to buy or payRestock. The stock
 * itself lies in GameData: buyShopSlot and restockShop change it, and the panels are then drawn
 * again from it.
 */
#include "village/VillageShopPopup.h"

#include "framework/Dialogs.h"
#include "framework/Formatting.h"
#include "framework/Icons.h"
#include "framework/SoundManager.h"
#include "state/GameData.h"
#include "state/TextData.h"
#include "state/UserDatabase.h"
#include "state/UserInventory.h"
#include "text/common.h"
#include "text/village.h"
#include "village/Countdown.h"
#include "village/LabelSizes.h"
#include "village/PayDialog.h"
#include "village/ShopStock.h"
#include "village/VillageCodes.h"

namespace {
enum Tag { TagStockTab = 100, TagBuy = 104, TagRestock = 105, TagTime = 106 };
// popupCallback looks at these before it hands a code to LotPopup, so they must differ from the
// codes LotPopup handles.
enum Answer { BuySlot = 308, PayRestock = 309 };
constexpr int kDialogZ = 2;
constexpr float kPanelPitch = 210;
/// Up to this many slots, the list keeps a panel's width free after the last.
constexpr int kSlotsWithRoom = 7;
constexpr float kStockHeight = 334;
/// The shop's one resident card stands this high on its tab.
constexpr float kResidentY = 230;

float nameSize() {
    const TextData* texts = TextData::getInstance();
    const bool latinOrKana =
        texts->isJapanese() || texts->isEnglish() || texts->isSpanish() || texts->isGerman();
    return latinOrKana ? 18 : 22;
}
constexpr float kRestockReach = 50;
} // namespace

bool VillageShopPopup::init() {
    if (!LotPopup::init()) return false;
    reportsBeforeClosing = true;
    addLotWindow(Text::VillageShopTitle, Text::Shop, TagStockTab,
                 {village::sizeInLanguage(16, 20, 20), village::sizeInLanguage(13, 20, 20)});
    setUI();
    // Fills the clock at once, so that it is not blank until the first tick. setUI has to come
    // first, as it makes the label.
    updateSec(0);
    schedule("updateSec", 1, [this](float dt) { updateSec(dt); });
    return true;
}

void VillageShopPopup::setUI() {
    Node* page = tabBoxes[OwnTab];
    stockScroll = addList(
        page, {12, 14, 582, 290}, [this](Node* panel, Vec2) { touchPanel(panel); },
        ScrollDirection::Horizontal);
    const Vec2 clock{page->getWidth() / 2, 326};
    const Sprite* timeBox = ui::addSprite(page, "txtbox_town_shop_time.png", clock);
    // A plain sprite and not a menu button, so onTouchEnded tests for taps on it. It stands 40
    // beyond the right edge of the clock's box.
    restockButton = ui::addSprite(page, "button_town_shop_reset.png",
                                  ui::at(clock.x + timeBox->getWidth() / 2 + 40, clock.y).tag(TagRestock));
    timeLabel = ui::addLabel(page, "", ui::text(24, Colors::Blush), ui::at(clock).tag(TagTime));
}

void VillageShopPopup::listStock() {
    const int slots = static_cast<int>(GameData::getInstance()->villageShop.size());
    // Seven slots make 8 panels' width, 1680, with the last one free. Eight slots also make 1680,
    // with none free.
    const int panels = slots <= kSlotsWithRoom ? slots + 1 : slots;
    Node* content = stockScroll->resetContent({kPanelPitch * panels, kStockHeight});
    // The panel's tag is the slot's number, by which setPanel, touchPanel and buy find the slot
    // again. Panel 0 has its middle at 105 and panel 1 at 315.
    for (int seq = 0; seq < slots; ++seq)
        setPanel(
            ui::addSprite(content, "box_town_shop.png", ui::at(kPanelPitch * (seq + 0.5f), 147).tag(seq)));
}

void VillageShopPopup::setPanel(Node* panel) {
    const gmShopData* slot = GameData::getInstance()->getShopData(panel->getTag());
    if (!slot) return;
    const float middle = panel->getWidth() / 2;
    // buy draws a panel again in place, so its old contents have to go first.
    panel->removeAllChildren();
    ui::addItemSlot(panel, slot->itemId, slot->itemCnt, {middle, 164});
    ui::addLabel(panel, slot->itemId, ui::brown(nameSize()).outlined(Colors::Light).boxed(180, 200),
                 {middle, 246});

    Sprite* price = ui::addSprite(panel, "txtbox_town_shop_price.png", {middle, 85});
    ui::addCaption(price, GameUtil::long2comma(slot->cost), ui::text(22, Colors::Gold).fit(110), {10, 0});
    ui::addSprite(price, ui::moneyIcon(MoneyType::Gold), ui::at(20, price->getHeight() / 2 - 2).scale(0.7f));

    // A sold slot keeps its item and price under the sold-out picture but loses the plate for
    // buying.
    if (slot->state == ShopSlotState::OnOffer)
        ui::addPlate(panel, "button_town_shop.png", Text::BuyStack, ui::brown(20).outlined(Colors::Blush),
                     ui::at(middle, 30).tag(TagBuy));
    else
        ui::addSprite(panel, "box_soldout.png", ui::centerOf(panel));
}

Rect VillageShopPopup::residentsView() const {
    // The cards stand in the middle of their page.
    Rect view = kResidentsView;
    // Only the sideways place changes: the view's middle is set on the page's middle.
    view.x = tabBoxes[ResidentsTab]->getWidth() / 2 - view.width / 2;
    return view;
}

float VillageShopPopup::firstResidentFromTop() const {
    // Heights count from the bottom, so the view's top edge less the card's height gives the
    // card's distance from the top.
    return kResidentsView.origin().y + kResidentsView.height - kResidentY;
}

void VillageShopPopup::updateSec(float) {
    timeLabel->setString(
        minutesClock(GameData::getInstance()->getTimerRemaining(TimerId::VillageShopRestock) / kSecondMs));
}

void VillageShopPopup::onTouchEnded(const Touch& touch) {
    LotPopup::onTouchEnded(touch);
    // The button belongs to the shop's own tab, and a touch that lies on a panel is left to the
    // list.
    if (tabState() != OwnTab || stockScroll->rowAt(touch.location)) return;
    // The button's position is relative to its page, so the touch has to be turned into the page's
    // coordinates before the two are compared.
    const Vec2 point = tabBoxes[OwnTab]->convertToNodeSpace(touch.location);
    if (point.distance(restockButton->getPosition()) < kRestockReach) restockTapped();
}

void VillageShopPopup::popupCallback(int code, int value) {
    switch (code) {
    case BuySlot: return buy(value);
    case PayRestock: return payRestock();
    default: return LotPopup::popupCallback(code, value);
    }
}

void VillageShopPopup::touchPanel(const Node* panel) {
    const gmShopData* slot = GameData::getInstance()->getShopData(panel->getTag());
    // A tap anywhere on the panel counts, not just on the plate, but a sold slot asks nothing.
    if (!slot || slot->state != ShopSlotState::OnOffer) return;
    village::askToPay({this, kDialogZ}, Text::BuyStackQuestion, village::questionStyle(24),
                      {MoneyType::Gold, slot->cost}, BuySlot, slot->seq);
}

void VillageShopPopup::buy(int seq) {
    // The callback runs only once the stack is paid for, so a purchase that fails leaves the panel
    // as it was and plays no coin sound.
    buyShopSlot(seq, [this, seq] {
        paid();
        setPanel(stockScroll->contentLayer->getChildByTag(seq));
    });
}

void VillageShopPopup::restockTapped() {
    if (isRestockFree()) return refreshItem();
    village::askToPay({this, kDialogZ}, Text::RestockQuestion, ui::brown(20).boxed(420, 300),
                      {MoneyType::Gem, kRestockGems}, PayRestock);
}

void VillageShopPopup::payRestock() {
    // The hour may have run out while the player was making up their mind.
    if (isRestockFree()) return refreshItem();
    auto* inventory = UserInventory::getInstance();
    // Has to be checked before refreshItem, because the restock comes before the payment. A player
    // short of gems leaves with the old stock and its wait unchanged.
    if (!inventory->canAfford(MoneyType::Gem, kRestockGems)) return;
    refreshItem();
    // Stored once more with the payment, as a paid restock always has been.
    UserDatabase::getInstance()->saveTimerData(TimerId::VillageShopRestock);
    inventory->addMoney(MoneyType::Gem, -kRestockGems);
    paid();
}

void VillageShopPopup::refreshItem() {
    restockShop(
        GameUtil::getVillageShopItemCntFactor(GameData::getInstance()->getUserInt(UserDataKey::Level)));
    // Shows the new wait at once instead of at the next tick, and so has to follow restockShop,
    // which starts it.
    updateSec(0);
    listStock();
}

void VillageShopPopup::paid() {
    // The village passes this on to its owner as a change of money.
    report(VillagePopupCode::ShopPaid);
    SoundManager::getInstance()->playEffectCoin();
}
