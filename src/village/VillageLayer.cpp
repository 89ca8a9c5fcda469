#include "village/VillageLayer.h"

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
#include "village/VillageCodes.h"
#include "village/WantedPopup.h"

#include <algorithm>

namespace {
namespace VillageMenuTag {
enum : int { Tavern = 0, Bounties = 1, Residents = 2, Restaurant = 3, Dungeon = 4, Options = 5, Sort = 6 };
}
enum Tag { TagSpotlight = 102, TagLock = 103 };

constexpr int kBarZ = 2;
constexpr int kSpotlightZ = 3;
constexpr int kTalkZ = 100;
constexpr int kTutorialTalk = 4;
constexpr float kTileSize = 126;
constexpr Vec2 kDungeonButton{50, 50};
constexpr ui::Style kButtonLabel = ui::brown(20).outlined(Colors::Light).fit(90);

struct BarButton {
    int tag;
    const char* icon;
    int label;
};
constexpr BarButton kMiddleButtons[] = {{VillageMenuTag::Tavern, "icon_menu_pub.png", Text::Tavern},
                                        {VillageMenuTag::Bounties, "icon_menu_quest.png", Text::Bounties},
                                        {VillageMenuTag::Residents, "icon_menu_npc.png", Text::Residents}};
constexpr BarButton kLeftButton{VillageMenuTag::Dungeon, "ui_icon_menu_side02.png", Text::Dungeon};
constexpr BarButton kRightButton{VillageMenuTag::Restaurant, "icon_menu_wagon.png", Text::Truck};

void addMiddleButton(Menu* menu, const BarButton& look, MenuCallback onTap) {
    const Vec2 corner{winSize().width / 2 - 150 + 100 * look.tag, GameData::getInstance()->screenBaseY};
    MenuItem* button = ui::addButton(menu, {"ui_mainmenu_menu02.png", "ui_mainmenu_menu02_select.png"},
                                     ui::at(corner).anchor(Anchor::TopLeft).tag(look.tag), std::move(onTap));
    ui::addSprite(button, look.icon, ui::centerOf(button, {0, 36}));
    ui::addLabel(button, look.label, kButtonLabel,
                 ui::at(button->getWidth() / 2, button->getHeight() - 82).z(1));
}

void addSideButton(Menu* menu, const BarButton& look, bool onRight, MenuCallback onTap) {
    auto* frame = create<Sprite>("ui_mainmenu_side.png");
    frame->setFlippedX(onRight);
    const ui::Place corner = onRight ? ui::at(winSize().width, 0).anchor(Anchor::BottomRight)
                                     : ui::at(0, 0).anchor(Anchor::BottomLeft);
    MenuItem* button = ui::addButton(menu, frame, corner.tag(look.tag), std::move(onTap));
    const float outward = onRight ? 10 : -10;
    ui::addSprite(button, look.icon, ui::centerOf(button, {outward, 0}))->setFlippedX(onRight);
    ui::addLabel(button, look.label, kButtonLabel, ui::centerOf(button, {outward, -20}).z(1));
}

void showNewMark(Node* button, bool shown) {
    if (shown)
        GameUtil::addNewMark(button, 1, {76, 120});
    else
        button->removeChildByTag(kNewMarkTag);
}

bool isRecipeWaiting(const gmNpcData& npc) {
    return npc.likability >= npc.max_like &&
           !GameData::getInstance()->isExistRecipe(catalog::npc(npc.npcId).recipe());
}

Vec2 firstLotOnScreen() {
    return {winSize().width / 2 - 210, winSize().height - 202 - GameData::getInstance()->bannerHeight};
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
    setScrollLayer();
    schedule("checkEventSec", 1, [this](float dt) { checkEventSec(dt); });
    return true;
}

void VillageLayer::addBackground() {
    for (float x = 0; x < winSize().width; x += kTileSize)
        for (float y = 0; y < winSize().height; y += kTileSize)
            ui::addSprite(this, "bg_dungeon.png", ui::at(x, y).anchor(Anchor::BottomLeft));
}

void VillageLayer::setTopUI() {
    topMenu = ui::addMenu(this, 1);
    const Vec2 place{winSize().width / 2 + 290,
                     winSize().height - 26 - GameData::getInstance()->bannerHeight};
    ui::addButton(topMenu, "button_topui_setting.png", ui::at(place).tag(VillageMenuTag::Options),
                  menuCallback());
}

void VillageLayer::setBottomUI() {
    const Vec2 top{winSize().width / 2, GameData::getInstance()->screenBaseY};
    Sprite* bar = ui::addSprite(this, "ui_mainmenu_bg.png", ui::at(top).anchor(Anchor::Top).z(kBarZ));
    bar->setScaleX(winSize().width / bar->getWidth());

    bottomMenu = ui::addMenu(this, kBarZ);
    addSideButton(bottomMenu, kLeftButton, false, menuCallback());
    addSideButton(bottomMenu, kRightButton, true, menuCallback());
    for (const BarButton& look : kMiddleButtons)
        addMiddleButton(bottomMenu, look, menuCallback());
    ui::addButton(bottomMenu, GameUtil::getSortingButtonSprite(),
                  ui::at(top + Vec2{260, 30}).tag(VillageMenuTag::Sort), menuCallback());

    if (countBuildings(BuildingId::BountyBoard) > 0) return;
    auto* bounties = bottomMenu->getChildByTag<MenuItem>(VillageMenuTag::Bounties);
    bounties->setEnabled(false);
    ui::addSprite(bounties, "icon_lock.png",
                  ui::at(bounties->getWidth() / 2, bounties->getHeight() - 37).scale(0.6f).tag(TagLock));
}

void VillageLayer::unlockBountyButton() {
    auto* bounties = bottomMenu->getChildByTag<MenuItem>(VillageMenuTag::Bounties);
    bounties->setEnabled(true);
    bounties->removeChildByTag(TagLock);
}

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
    showNewMark(item, false);
    switch (item->getTag()) {
    case VillageMenuTag::Tavern: openPopup<HeroAddPopup>(); break;
    case VillageMenuTag::Bounties: openPopup<WantedPopup>(); break;
    case VillageMenuTag::Residents: openPopup<NpcListPopup>(); break;
    case VillageMenuTag::Restaurant: showScreen(GameState::Restaurant); break;
    case VillageMenuTag::Dungeon: showScreen(GameState::Dungeon); break;
    case VillageMenuTag::Options: ui::open<OptionPopup>(this, this, kPopupZ); break;
    case VillageMenuTag::Sort: ui::open<BuildingSortingPopup>(this, this, kPopupZ); break;
    }
}

void VillageLayer::checkEventSec(float) {
    auto* data = GameData::getInstance();
    for (gmVillageData& lot : data->villageLots) {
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
        if (tutoStep() == TutorialStep::FirstRecruit) spotlight(firstLotOnScreen());
        return;
    case PopupCallbackCode::SpotlightTapped: return spotlightTapped();
    case VillagePopupCode::GiftGiven: return checkEventSec(0);
    case VillagePopupCode::ShopPaid:
    case VillagePopupCode::PrizeWon:
    case VillagePopupCode::RecruitPaid:
    case VillagePopupCode::MoneyChanged:
    case VillagePopupCode::BountyClaimed: return setMoneyLabel();
    case VillagePopupCode::Build: return addBuilding(selectedLot, value);
    case VillagePopupCode::BuyLot: return buyNextLot();
    case BuildingSortCode::Type:
    case BuildingSortCode::Lot: return setBuilding(false);
    }
}

void VillageLayer::popupClosed() {
    playSound(Sound::PopupClose);
    if (tutoStep() == TutorialStep::FormParty)
        spotlight(kDungeonButton);
    else
        setTouchEnabled(true);
}

void VillageLayer::checkTutorial() {
    if (tutoStep() == TutorialStep::FirstRecruit) {
        setTouchEnabled(false);
        ui::startTalk({this, kTalkZ}, kTutorialTalk);
    } else if (tutoStep() == TutorialStep::SecondRecruit) {
        spotlight(firstLotOnScreen());
    }
}

void VillageLayer::spotlight(Vec2 target) {
    setTouchEnabled(false);
    removeChildByTag(TagSpotlight);
    ui::spotlight({this, kSpotlightZ}, target, TagSpotlight);
}

void VillageLayer::spotlightTapped() {
    removeChildByTag(TagSpotlight);
    switch (tutoStep()) {
    case TutorialStep::FirstRecruit:
    case TutorialStep::SecondRecruit: openPopup<HeroAddPopup>()->checkTutorial(); break;
    case TutorialStep::FormParty: showScreen(GameState::Dungeon); break;
    }
}
