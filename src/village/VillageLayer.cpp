/*
 * Builds the frame of the village screen, sends its button taps to popups or other screens, and
 * acts on the codes those popups report back. A popup opened through openPopup turns the touch
 * off, and popupClosed turns it on again unless the tutorial wants its spotlight next. A check
 * that runs once a second puts up badges and marks from the game data. Changes of screen and of
 * money are passed to the owner through layerCallback.
 */
#include "village/VillageLayer.h"

#include "framework/BottomBar.h"
#include "framework/Dialogs.h"
#include "framework/Icons.h"
#include "framework/Sorting.h"
#include "framework/SortingPopup.h"
#include "framework/SoundManager.h"
#include "heroes/HeroAddPopup.h"
#include "restaurant/RestaurantCodes.h"
#include "shell/Device.h"
#include "shell/OptionPopup.h"
#include "state/GameData.h"
#include "text/common.h"
#include "text/village.h"
#include "village/LotRules.h"
#include "village/Lots.h"
#include "village/NpcListPopup.h"
#include "village/Residents.h"
#include "village/VillageCodes.h"
#include "village/WantedPopup.h"

#include <algorithm>

namespace {
namespace VillageMenuTag {
// The tags of both menus share one range, because menuButtonClicked serves them both.
enum : int { Tavern = 0, Bounties = 1, Residents = 2, Restaurant = 3, Dungeon = 4, Options = 5, Sort = 6 };
}
enum Tag { TagSpotlight = 102, TagLock = 103 };

constexpr int kBarZ = 2;
// Above the bar, at 2, and below the popups, at 10.
constexpr int kSpotlightZ = 3;
constexpr int kTutorialTalk = 4;
constexpr float kTileSize = 126;
constexpr Vec2 kDungeonButton{50, 50};

// Sets the mark to match `shown`, so that a caller can hand in a condition and the mark goes once
// it no longer holds.
void showNewMark(Node* button, bool shown) {
    if (shown)
        GameUtil::addNewMark(button, 1, {76, 120});
    else
        button->removeChildByTag(kNewMarkTag);
}

int tutoStep() {
    return GameData::getInstance()->getTutoStep();
}
} // namespace

bool VillageLayer::init() {
    if (!CommonLayer::init()) return false;
    addBackground();
    setTopUI();
    setBottomUI();
    // Has to follow setBottomUI: filling the grid ends in checkEventSec, which looks up two
    // buttons in bottomMenu.
    setScrollLayer();
    schedule("checkEventSec", 1, [this](float dt) { checkEventSec(dt); });
    return true;
}

void VillageLayer::addBackground() {
    // The division is not rounded, so the tiles reach past the edge. A width of 640 gives 640 /
    // 126 + 1 = 6.08, so i runs from 0 to 6 and seven tiles cover 882.
    for (int i = 0; i < winSize().width / kTileSize + 1; ++i)
        for (int j = 0; j < winSize().height / kTileSize + 1; ++j)
            ui::addSprite(this, "bg_dungeon.png",
                          ui::at(kTileSize * i, kTileSize * j).anchor(Anchor::BottomLeft));
}

void VillageLayer::setTopUI() {
    topMenu = ui::addMenu(this, 1);
    const Vec2 place{winSize().width / 2 + 290,
                     winSize().height - 26 - GameData::getInstance()->bannerHeight};
    ui::addButton(topMenu, "button_topui_setting.png", ui::at(place).tag(VillageMenuTag::Options),
                  menuCallback());
}

void VillageLayer::bannerRemoved() {
    ui::takeBannerSpace(scrollLayer, topMenu);
}

void VillageLayer::setBottomUI() {
    namespace Button = VillageMenuTag;
    const MenuCallback onTap = menuCallback();
    bottomMenu = ui::addBottomBar(this, kBarZ);
    ui::addSideButton(bottomMenu, ui::BarSide::Left, Button::Dungeon, "ui_icon_menu_side02.png",
                      Text::Dungeon, onTap);
    ui::addSideButton(bottomMenu, ui::BarSide::Right, Button::Restaurant, "icon_menu_wagon.png", Text::Truck,
                      onTap);
    ui::addBarButton(bottomMenu, -100, Button::Tavern, "icon_menu_pub.png", Text::Tavern, onTap);
    MenuItem* bounties =
        ui::addBarButton(bottomMenu, 0, Button::Bounties, "icon_menu_quest.png", Text::Bounties, onTap);
    ui::addBarButton(bottomMenu, 100, Button::Residents, "icon_menu_npc.png", Text::Residents, onTap);
    ui::addButton(bottomMenu, GameUtil::getSortingButtonSprite(),
                  ui::at(winSize().width / 2 + 260, 130).tag(Button::Sort), onTap);

    // Without a bounty board the button stays off under its lock until addBuilding puts one up and
    // calls unlockBountyButton.
    if (countBuildings(BuildingId::BountyBoard) > 0) return;
    bounties->setEnabled(false);
    ui::addBarLock(bounties, TagLock);
}

void VillageLayer::unlockBountyButton() {
    auto* bounties = bottomMenu->getChildByTag<MenuItem>(VillageMenuTag::Bounties);
    bounties->setEnabled(true);
    bounties->removeChildByTag(TagLock);
}

// Both menus follow the layer, so their buttons are off as well while a popup or the spotlight is
// up.
void VillageLayer::setTouchEnabled(bool on) {
    CommonLayer::setTouchEnabled(on);
    bottomMenu->setEnabled(on);
    topMenu->setEnabled(on);
}

bool VillageLayer::onBackKey() {
    GameUtil::showExitAlert();
    return true;
}

MenuCallback VillageLayer::menuCallback() {
    return [this](MenuItem* item) { menuButtonClicked(item); };
}

void VillageLayer::menuButtonClicked(MenuItem* item) {
    playSound(Sound::Button);
    switch (item->getTag()) {
    case VillageMenuTag::Tavern:
        openPopup<HeroAddPopup>();
        // The mark goes at once, but checkEventSec puts it back for as long as the free recruit's
        // timer is due.
        showNewMark(item, false);
        break;
    case VillageMenuTag::Bounties: openPopup<WantedPopup>(); break;
    case VillageMenuTag::Residents:
        openPopup<NpcListPopup>();
        showNewMark(item, false);
        break;
    case VillageMenuTag::Restaurant: showScreen(GameState::Restaurant); break;
    case VillageMenuTag::Dungeon: showScreen(GameState::Dungeon); break;
    case VillageMenuTag::Options: ui::open<OptionPopup>(this, this, kPopupZ); break;
    case VillageMenuTag::Sort: ui::open<BuildingSortingPopup>(this, this, kPopupZ); break;
    }
}

// Runs every second, and directly with 0 when the badges and marks must not wait for the next
// tick.
void VillageLayer::checkEventSec(float) {
    auto* data = GameData::getInstance();
    for (gmVillageData& lot : data->villageLots) {
        // rewardShow keeps a lot from being handled again on each tick. It is set even when
        // addReward puts up no badge, so lotTapped checks for the badge too. setBuilding clears
        // it, as its new cards have none.
        if (lot.rewardShow || !isProductionDue(lot, data->serverTime)) continue;
        addReward(lot.villageNum, lot.type);
        lot.rewardShow = true;
    }
    showNewMark(bottomMenu->getChildByTag(VillageMenuTag::Tavern), data->isTimerDue(TimerId::FreeRecruit));
    showNewMark(bottomMenu->getChildByTag(VillageMenuTag::Residents),
                std::ranges::any_of(data->npcs, isRecipeWaiting));
}

void VillageLayer::showScreen(GameState screen) {
    if (owner) owner->layerCallback(LayerCallbackCode::ShowScreen, static_cast<int>(screen));
}

void VillageLayer::setMoneyLabel() {
    if (owner) owner->layerCallback(LayerCallbackCode::MoneyChanged, 0);
}

void VillageLayer::popupCallback(int code, int value) {
    switch (code) {
    case PopupCallbackCode::Closed: return popupClosed();
    case PopupCallbackCode::TalkFinished:
        // Only the first recruiting step goes on from its talk to the spotlight; a talk that ends
        // at another step changes nothing here.
        if (tutoStep() == TutorialStep::FirstRecruit) spotlight(firstLotOnScreen());
        return;
    case PopupCallbackCode::SpotlightTapped: return spotlightTapped();
    case VillagePopupCode::GiftGiven: return checkEventSec(0);
    case VillagePopupCode::ShopPaid:
    case VillagePopupCode::PrizeWon:
    case VillagePopupCode::RecruitPaid:
    case VillagePopupCode::MoneyChanged:
    case VillagePopupCode::BountyClaimed: return setMoneyLabel();
    // The popup reports only the type of building. The lot was noted in selectedLot when lotTapped
    // opened the popup.
    case VillagePopupCode::Build: return addBuilding(selectedLot, value);
    case VillagePopupCode::BuyLot: return buyNextLot();
    case BuildingSortCode::Type:
    // setBuilding puts the lots in order before it lays out the cards, so a new sort order needs
    // nothing more.
    case BuildingSortCode::Lot: return setBuilding(false);
    }
}

void VillageLayer::popupClosed() {
    playSound(Sound::PopupClose);
    // At this step the touch stays off after the popup has gone, and the spotlit dungeon button
    // leads on.
    if (tutoStep() == TutorialStep::FormParty)
        spotlight(kDungeonButton);
    else
        setTouchEnabled(true);
}

// The first recruiting step opens with a talk, and its spotlight follows when the talk reports its
// end. The second goes straight to the spotlight.
void VillageLayer::checkTutorial() {
    if (tutoStep() == TutorialStep::FirstRecruit) {
        setTouchEnabled(false);
        ui::startTalk({this, ui::kTalkZ}, kTutorialTalk);
    } else if (tutoStep() == TutorialStep::SecondRecruit) {
        spotlight(firstLotOnScreen());
    }
}

void VillageLayer::spotlight(Vec2 target) {
    setTouchEnabled(false);
    // An earlier spotlight is taken down first, so that two never lie over each other under the
    // same tag.
    removeChildByTag(TagSpotlight);
    ui::spotlight({this, kSpotlightZ}, target, TagSpotlight);
}

void VillageLayer::spotlightTapped() {
    removeChildByTag(TagSpotlight);
    switch (tutoStep()) {
    case TutorialStep::FirstRecruit:
    case TutorialStep::SecondRecruit:
        setTouchEnabled(false);
        // checkTutorial runs on the popup before it is added to the layer, so it cannot count on
        // being on screen yet.
        openBound<HeroAddPopup>([](HeroAddPopup& popup) { popup.checkTutorial(); });
        break;
    case TutorialStep::FormParty: showScreen(GameState::Dungeon); break;
    }
}
