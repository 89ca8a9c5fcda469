/*
 * Shows a row for each large order slot and lets the player deliver, skip or buy a further slot.
 * Rows are built from `GameData`, placed and tagged by the order's `seq`, and rebuilt whole
 * whenever their slot changes. A tap on a row stores its slot in `selectedSlot`, which the later
 * answers from dialogs and videos rely on, since they do not carry the slot themselves. Touches
 * are switched off while a question is open, and each path out of it has to switch them on again.
 */
#include "kitchen/LargeOrderPopup.h"

#include "framework/Dialogs.h"
#include "framework/Formatting.h"
#include "framework/Icons.h"
#include "framework/SoundManager.h"
#include "kitchen/KitchenWidgets.h"
#include "kitchen/ManageRules.h"
#include "platform/engine/Dialog.h"
#include "restaurant/RestaurantCodes.h"
#include "shell/VideoAds.h"
#include "state/GameData.h"
#include "state/GameRandom.h"
#include "state/TextData.h"
#include "state/UserInventory.h"
#include "text/common.h"
#include "text/kitchen.h"

namespace {

// The extra slot's row shares a parent with rows tagged by `seq`, so its tag must stay clear of
// the slot numbers. The other tags are looked up inside a single row.
enum Tag { TagSkip = 0, TagDeliver = 1, TagDish = 2, TagCountdown = 3, TagExtraSlot = 104 };
// These arrive in `popupCallback` along with the general popup codes, so the values must not
// coincide with those.
enum Answer { SkipAndWait = 100, SkipByVideo = 105, BuySlot = 305 };
constexpr float kRowHeight = 220;
constexpr int kDialogZ = 2;
constexpr int kWaitingShade = 128;
constexpr Color kShortageEdge{255, 204, 114};

using namespace languageType;

int slotCount() {
    return static_cast<int>(GameData::getInstance()->largeOrders.size());
}

// Rows hang from the top of the content: row 2 begins 220 * 2 = 440 points down.
ui::Place rowPlace(const ScrollLayer* list, int row) {
    return ui::at(list->fromTop(list->getWidth() / 2, kRowHeight * row)).anchor(Anchor::Top);
}

// A time already past counts as 0. Whole units are rounded down: 119 seconds left reads as 1
// minute, 59 as 59 seconds.
std::string countdownText(const gmRequestData& order) {
    const int64_t seconds =
        std::max<int64_t>(order.targetTime - GameData::getInstance()->serverTime, 0) / kSecondMs;
    return seconds >= 60 ? tr(Text::NextOrderInMinutes, seconds / 60) : tr(Text::NextOrderInSeconds, seconds);
}

void addReward(Node* panel, MoneyType money, int amount, const ui::Style& style, float y) {
    ui::addLabel(panel, GameUtil::long2comma(amount), style, ui::at(400, y).anchor(Anchor::Right));
    ui::addSprite(panel, ui::moneyIcon(money), ui::at(420, y).scale(0.5f));
}

void showOrder(Node* panel, const gmRequestData& order) {
    constexpr int kLines[] = {Text::OrderForParty, Text::OrderForWedding, Text::OrderForOneself};
    ui::add(panel, GameUtil::getGameIcon(order.faceId, true), {67, 152});
    // The line is drawn anew at each build, so a rebuilt row may word the same order differently.
    // A draw of 0.5 gives 500, and 500 % 3 = 2 picks the third line.
    const int line = static_cast<int>(GameRandom::unit() * 1000) % std::ssize(kLines);
    ui::addLabel(panel, tr(kLines[line], tr(order.foodId)), ui::brown(20).boxed(277, 63),
                 ui::at(153, 122).anchor(Anchor::BottomLeft));

    // Taken once for the whole row, so the colour of the stock and the state of the button agree
    // until the row is rebuilt.
    const bool ready = orderRules::canDeliver(order);
    const ui::Style plain = ui::brown(20).outlined(Colors::Light);
    ui::addIcon(panel, order.foodId, ui::at(70, 54).tag(TagDish));
    ui::addLabel(panel, std::to_string(UserInventory::getInstance()->getItemCnt(order.foodId)),
                 ready ? plain : plain.colored(Colors::Shortage).outlined(kShortageEdge), {140, 64});
    ui::addSprite(panel, "slash.png", {157, 54});
    ui::addLabel(panel, std::to_string(order.cnt), plain, {174, 44});
    addReward(panel, MoneyType::Gold, order.gold, ui::text(20, Colors::Gold).outlined(Colors::Maroon), 70);
    addReward(panel, MoneyType::Medal, order.medal, ui::text(20, Colors::Medal).outlined(Colors::Navy), 40);

    ui::addPlate(panel, "button_cancle2.png", Text::SkipOrder,
                 plain.sized(ui::sizeIn(20, {{Japanese, 16}, {English, 16}, {German, 16}})).boxed(90, 100),
                 ui::at(528, 154).tag(TagSkip));
    // The grey button goes without `TagDeliver`, so `setTouchPanel` cannot find it by that tag.
    kitchenUi::addWideCaption(ui::addSprite(panel, ready ? "button_send_on.png" : "button_send_off.png",
                                            ui::at(528, 58).tag(ready ? TagDeliver : Node::kNoTag)),
                              Text::Complete, plain.sized(ui::sizeIn(22, {{German, 18}})));
}

} // namespace

bool LargeOrderPopup::init() {
    if (!CommonPopup::init()) return false;
    addMainPopup("popup_todaymenu.png", belowBanner());
    ui::addLabel(mainPopup, Text::LargeOrderBoard, ui::light(24),
                 {frameSize().width / 2, frameSize().height - 34});
    addMainMenu();
    addCloseButton();
    setSwallowTouches(true);
    list = addList(mainPopup, {13, 13, 608, 836}, [this](Node* row, Vec2 point) {
        if (row->getTag() != TagExtraSlot) return setTouchPanel(row, point);
        // Touches stay off until `popupCallback` gets the answer, be it the purchase or the
        // closing.
        setTouchEnabled(false);
        kitchenUi::askToPay({this, kDialogZ}, Text::OrderSlotQuestion,
                            ui::brown(ui::sizeIn(24, {{Spanish, 20}, {German, 20}})).boxed(420, 300),
                            {MoneyType::Gem, orderRules::slotPrice(slotCount())}, BuySlot);
    });
    setScroll();
    schedule("updateMin", 1, [this](float) { updateMin(); });
    return true;
}

void LargeOrderPopup::menuButtonClicked(MenuItem* item) {
    if (item->getTag() == kCloseTag) reportAndClose(PopupCallbackCode::Closed);
}

void LargeOrderPopup::setScroll() {
    const int slots = slotCount();
    const bool forSale = slots < orderRules::kMaxSlots;
    // The offset is read before the content is reset and put back afterwards, so that buying a
    // slot does not make the board jump.
    const float offset = list->getScrollOffset();
    // `forSale` counts as one more row: 3 slots with another on offer make 4 rows, 880 points in
    // height.
    Node* content = list->resetContent({list->getWidth(), kRowHeight * (slots + forSale)});
    list->setScrollOffset(offset);
    for (const gmRequestData& order : GameData::getInstance()->largeOrders)
        initPanel(order.seq);
    if (!forSale) return;
    // The offer takes the row after the last slot. This fits only while the `seq` numbers run from
    // 0 without gaps, because the orders' rows are placed by `seq`.
    Sprite* offer = ui::addSprite(content, "box_hugequest_add.png", rowPlace(list, slots).tag(TagExtraSlot));
    ui::addLabel(offer, GameUtil::long2comma(orderRules::slotPrice(slots)), ui::light(20),
                 ui::at(394, 48).anchor(Anchor::Right));
    ui::addSprite(offer, ui::moneyIcon(MoneyType::Gem), ui::at(204, 48).scale(0.7f));
}

// `seq` must belong to an existing slot, as the order is dereferenced at once.
void LargeOrderPopup::initPanel(int seq) {
    const gmRequestData& order = *GameData::getInstance()->getLargeOrder(seq);
    // Removing the old row first lets the same code serve for the first build and for later ones,
    // with one row for each tag.
    list->contentLayer->removeChildByTag(seq);
    Sprite* panel = ui::addSprite(list->contentLayer, "box_hugequest.png", rowPlace(list, seq).tag(seq));
    // An arrived order gets no countdown label, and by that `updateMin` knows to pass over it.
    if (order.isArrived) return showOrder(panel, order);
    ui::addShade(panel, kWaitingShade);
    ui::addLabel(panel, countdownText(order), ui::onPicture(24, Colors::White).fit(350),
                 ui::centerOf(panel).tag(TagCountdown));
}

void LargeOrderPopup::updateMin() {
    // Rebuilding a row replaces nodes and leaves the orders' container alone, so it may happen
    // inside this loop.
    for (const gmRequestData& order : GameData::getInstance()->largeOrders) {
        const Node* panel = list->contentLayer->getChildByTag(order.seq);
        Label* countdown = panel ? panel->getChildByTag<Label>(TagCountdown) : nullptr;
        if (!countdown) continue;
        // A slot that is due is built anew every second until its order arrives.
        if ((order.targetTime - GameData::getInstance()->serverTime) / kSecondMs < 1)
            initPanel(order.seq);
        else
            countdown->setString(countdownText(order));
    }
}

void LargeOrderPopup::setTouchPanel(Node* panel, Vec2 point) {
    // Kept as a member because the skip dialog and the video answer long after this touch is over.
    selectedSlot = panel->getTag();
    if (ui::hits(panel, TagSkip, point)) askToSkip();
    if (ui::hits(panel, TagDeliver, point)) deliver();
}

void LargeOrderPopup::deliver() {
    // Visitors go on buying while the board is open, so the button may be out of date.
    if (!orderRules::deliver(selectedSlot, [] { playSound(Sound::Coin); })) return initPanel(selectedSlot);
    reportAndClose(GameLayerPopupCode::LargeOrderDelivered);
}

void LargeOrderPopup::askToSkip() {
    setTouchEnabled(false);
    InfomationPopup* dialog = ui::openDialog({this, kDialogZ});
    ui::addLabel(dialog->mainPopup, Text::SkipOrderQuestion,
                 ui::brown(ui::sizeIn(24, {{German, 20}, {Spanish, 20}})).boxed(400, 300), {257, 215});
    dialog->setExitButtonXButton();
    const float size = ui::sizeIn(22, {{Japanese, 16}, {German, 16}, {Spanish, 16}, {English, 18}});
    dialog->addButton(SkipByVideo, DialogButtonStyle::Confirm, Text::SkipOrderByVideo, 0, size);
    dialog->addButton(SkipAndWait, DialogButtonStyle::Other, Text::SkipOrderAndWait, 220, size);
}

// Closing, skipping with a wait and buying give touches back here. The video branch leaves that to
// `skipByVideo` or to the video's result.
void LargeOrderPopup::popupCallback(int code, int /*value*/) {
    switch (code) {
    case PopupCallbackCode::Closed: playSound(Sound::PopupClose); return setTouchEnabled(true);
    case SkipAndWait:
        orderRules::clearSlot(selectedSlot, orderRules::kWaitAfterSkipMs);
        // The row is rebuilt after the slot is cleared, so that it shows the slot's new state.
        initPanel(selectedSlot);
        setTouchEnabled(true);
        return report(GameLayerPopupCode::LargeOrderSkipped);
    case SkipByVideo: return skipByVideo();
    case BuySlot:
        orderRules::buySlot([] { playSound(Sound::Coin); });
        // A further slot changes the height of the content and the price or presence of the offer,
        // so one new row would not be enough.
        setScroll();
        return setTouchEnabled(true);
    }
}

void LargeOrderPopup::skipByVideo() {
    // Once the request is accepted, touches stay off until the video's result arrives. Only a
    // refusal gives them back at once.
    if (GameUtil::requestVideoAds(VideoSlot::LargeOrderRefresh, this)) return;
    messageBox(tr(Text::NoVideo), "");
    setTouchEnabled(true);
}

void LargeOrderPopup::videoAdsCallback(bool rewarded) {
    // The result is handled in an action run by this popup, not inside the advertisement's own
    // callback.
    runAction(act::call([this, rewarded] { videoAdsCallbackCallback(rewarded); }));
}

void LargeOrderPopup::videoAdsCallbackCallback(bool rewarded) {
    // Without a reward the order stays as it was, but touches come back in either case.
    if (rewarded) {
        orderRules::clearSlotByVideo(selectedSlot);
        initPanel(selectedSlot);
    }
    setTouchEnabled(true);
}
