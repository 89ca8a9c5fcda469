/*
 * Shows the lucky shrine's wheel and runs its daily spin, on top of the tabs and residents that
 * LotPopup provides. spin draws the winning slot and the number of steps before the marker sets
 * off; moveNext then advances one place at a time through moveNextAfter until the steps are used
 * up, and there pays and shows the prize. The odds, the timing and the granting come from
 * FortuneRules. The busy flag, set through setTouchEnabled, keeps touches and the back key from
 * interrupting.
 */
#include "goals/FortunePopup.h"

#include "framework/Dialogs.h"
#include "framework/Icons.h"
#include "framework/SoundManager.h"
#include "goals/FortuneRules.h"
#include "goals/TodayRewardPopup.h"
#include "state/GameData.h"
#include "state/GameRandom.h"
#include "state/UserDatabase.h"
#include "text/common.h"
#include "text/goals.h"
#include "village/LabelSizes.h"
#include "village/VillageCodes.h"

namespace {

enum Tag { TagWheel = 100, TagSpin = 102, TagMarker = 103, TagBoard = 104, TagDailyGifts = 106 };

// Offsets from the board's lower left corner, in the order the marker walks. Index 0 is the top
// left, 3 the top right, 6 the bottom right and 9 the bottom left.
constexpr Vec2 kRing[kWheelSlots] = {{53, 275}, {129, 275}, {203, 275}, {279, 275}, {279, 200}, {279, 125},
                                     {279, 50}, {203, 50},  {129, 50},  {53, 50},   {53, 125},  {53, 200}};
constexpr float kSideColumnX = 478;
/// The first resident's card, on its page; the others follow a card's pitch below.
constexpr float kFirstResidentY = 230;
constexpr Color kSpinColor{53, 118, 26};
constexpr Color kSpentColor{128, 128, 128};

struct PrizeLook {
    const char* icon;
    bool showsAmount;
};

// The table is indexed by distance from WheelPrize::Gold, so its rows must keep the order of the
// prize types, and a type must be one of the nine. A new prize needs a row here.
const PrizeLook& lookOf(int prizeType) {
    static constexpr PrizeLook kLooks[] = {
        {"icon_achive_01.png", true},     {"icon_achive_02.png", true},    {"icon_achive_03.png", true},
        {"icon_contract01.png", false},   {"icon_contract02.png", false},  {"icon_sanctuary_01.png", false},
        {"icon_sanctuary_02.png", false}, {"icon_sanctuary_03.png", true}, {"icon_sanctuary_04.png", true},
    };
    return kLooks[prizeType - WheelPrize::Gold];
}

} // namespace

bool FortunePopup::init() {
    if (!LotPopup::init()) return false;
    touchAfterTalk = false; // The recipe's reveal gives it back.
    addLotWindow(Text::FortuneTitle, Text::FortuneTab, TagWheel,
                 {village::sizeInLanguage(16, 20, 20), village::sizeInLanguage(13, 20, 20)});
    // Needs the window first, because the wheel is built on the page of the shrine's own tab.
    addWheel();
    revealZ = 10;
    return true;
}

void FortunePopup::addWheel() {
    Node* page = tabBoxes[OwnTab];
    // Must be created before the marker and the tiles: getItemPosition reads the board's bounding
    // box to place them.
    board = ui::addSprite(page, "box_roulette.png", ui::at(180, page->getHeight() / 2).tag(TagBoard));
    ui::addPlate(page, "txtbox_roulette_info.png", Text::FortuneInfo,
                 ui::text(20, Colors::Mist).boxed(208, 54), {kSideColumnX, 308});
    marker = ui::addSprite(page, "icon_select_roulette.png", ui::at(getItemPosition(0)).tag(TagMarker));

    GameData* data = GameData::getInstance();
    for (int index = 0; index < kWheelSlots; ++index) {
        // The ring index is a place and wheelOrder turns it into a slot's seq. wheelStepsTo
        // searches the same order, which is why the marker stops on the tile of the slot that was
        // drawn.
        const gmTempleItem& slot = *data->getTempleItem(data->wheelOrder[index]);
        Sprite* tile = ui::addSprite(page, "icon_bg.png", ui::at(getItemPosition(index)).scale(0.65f));
        ui::addSprite(tile, lookOf(slot.type).icon, ui::centerOf(tile));
        if (lookOf(slot.type).showsAmount) ui::addCountBadge(tile, slot.amount);
    }
}

// Expects an index from 0 to 11; moveNext wraps its step count before calling.
Vec2 FortunePopup::getItemPosition(int index) const {
    const Rect box = board->getBoundingBox();
    return Vec2{box.x, box.y} + kRing[index];
}

void FortunePopup::setContents(const gmVillageData&) {
    spinButton = ui::addButton(ui::addMenu(tabBoxes[OwnTab]),
                               {"button_roulette_free.png", "", "button_roulette_free_off.png"},
                               ui::at(kSideColumnX, 62).tag(TagSpin), menuCallback());
    // The caption is added to both images, as each state of the button has its own picture and
    // text colour.
    ui::addCaption(spinButton->getNormalImage(), Text::FortuneSpin, ui::caption(20).colored(kSpinColor));
    ui::addCaption(spinButton->getDisabledImage(), Text::FortuneSpin, ui::caption(20).colored(kSpentColor));
    spinButton->setEnabled(hasFreeSpin());
}

Rect FortunePopup::residentsView() const {
    // The cards stand in the middle of their page.
    Rect view = kResidentsView;
    // Centres the shared view on this page's width; its height and vertical place stay as they
    // are.
    view.x = tabBoxes[ResidentsTab]->getWidth() / 2 - view.width / 2;
    return view;
}

float FortunePopup::firstResidentFromTop() const {
    // Converts the card's y, measured from the bottom, into a distance down from the view's top
    // edge.
    return kResidentsView.y + kResidentsView.height - kFirstResidentY;
}

void FortunePopup::setTouchEnabled(bool on) {
    busy = !on;
    // The menu is switched separately from the busy flag, which covers the touches and the back
    // key that this class handles itself.
    mainMenu->setEnabled(on);
}

bool FortunePopup::onTouchBegan(const Touch& touch) {
    // Claiming the touch while busy is what keeps it from the village; onTouchEnded then drops it
    // without acting.
    return busy || LotPopup::onTouchBegan(touch);
}

void FortunePopup::onTouchEnded(const Touch& touch) {
    if (!busy) LotPopup::onTouchEnded(touch);
}

bool FortunePopup::onBackKey() {
    return busy || LotPopup::onBackKey();
}

void FortunePopup::menuButtonClicked(MenuItem* item) {
    switch (item->getTag()) {
    case kCloseTag: return reportAndClose();
    case TagSpin: return spin();
    case TagDailyGifts: ui::open<TodayRewardPopup>(this, this, 10); return; // No button has this tag.
    default: return LotPopup::menuButtonClicked(item);
    }
}

// The spin is spent now and paid when the marker stops, so quitting in between loses the prize.
void FortunePopup::spin() {
    playSound(Sound::GetBag);
    targetSeq = wheelSlotFor(GameRandom::unit());
    // The whole run is fixed here, so the marker's walk merely displays a result that is already
    // known. A slot at place 4 gives 40 steps.
    stepsTotal = wheelStepsTo(targetSeq);
    stepsDone = 0;
    takeSpin();
    moveNextAfter(0.01f);
    spinButton->setEnabled(false);
    // takeSpin lowers the count in memory, so this save has to follow it.
    UserDatabase::getInstance()->saveUserData(UserDataKey::FortuneCnt);
    setTouchEnabled(false);
}

void FortunePopup::moveNextAfter(float seconds) {
    // Each step schedules the next from its own callback, so there is one pending move at a time
    // and the delay can differ from step to step.
    marker->runAction(act::sequence(act::delay(seconds), act::call([this] { moveNext(); })));
}

void FortunePopup::moveNext() {
    if (stepsDone < stepsTotal) {
        // The count goes up before it is wrapped: step 12 is back at place 0, and step 40 ends at
        // place 4.
        marker->setPosition(getItemPosition(++stepsDone % kWheelSlots));
        return moveNextAfter(wheelStepDelay(stepsDone, stepsTotal, wheelBrakingSteps(GameRandom::unit())));
    }
    const gmTempleItem slot = *GameData::getInstance()->getTempleItem(targetSeq);
    // The prize is granted while the arguments are evaluated, before the dialog opens. The
    // returned id lets the dialog show the very totem or ingredient that was drawn.
    showPrize(slot, payWheelPrize(slot));
    // Other prizes end with the dialog; the coin sound and PrizeWon belong to gold, medals and
    // gems.
    if (!isMoneyPrize(slot.type)) return;
    playSound(Sound::Coin);
    report(VillagePopupCode::PrizeWon);
}

void FortunePopup::showPrize(const gmTempleItem& slot, int objectId) {
    InfomationPopup* dialog = ui::openDialog({this, 2});
    ui::addLabel(dialog->mainPopup, Text::FortuneWon, ui::brown(22).outlined(Colors::Blush).fit(440),
                 {257, 245});
    // An id of 0 means that the prize is no drawn object, and the wheel's own icon stands for it.
    Sprite* icon =
        objectId != 0 ? GameUtil::getGameIcon(objectId, true) : create<Sprite>(lookOf(slot.type).icon);
    ui::addCountBadge(ui::add(dialog->mainPopup, icon, {252, 160}), slot.amount);
    dialog->addButton(PopupCallbackCode::Closed, DialogButtonStyle::Confirm, Text::Ok);
}
