#include "framework/BottomBar.h"
#include "framework/Effects.h"
#include "framework/Figures.h"
#include "framework/Icons.h"
#include "framework/SoundManager.h"
#include "goals/AchievementPopup.h"
#include "heroes/CollectionBook.h"
#include "kitchen/LargeOrderPopup.h"
#include "kitchen/ManagePopup.h"
#include "restaurant/GameLayer.h"
#include "restaurant/RestaurantDialogs.h"
#include "restaurant/StreetLayout.h"
#include "restaurant/StreetRules.h"
#include "restaurant/TicketPopups.h"
#include "restaurant/TownListPopup.h"
#include "restaurant/Villages.h"
#include "shell/OptionPopup.h"
#include "shop/PackagePopup.h"
#include "state/GameData.h"
#include "state/TextData.h"
#include "state/UserDatabase.h"
#include "state/UserInventory.h"
#include "text/common.h"
#include "text/restaurant.h"

namespace Tag = GameLayerMenuTag;

namespace {

constexpr float kTopButtonSize = 70;
constexpr float kCabHeight = 120;
constexpr ui::Style kTopCaption = ui::text(18, {255, 205, 72}).outlined(Colors::Ink);
constexpr int kTabTexts[BottomPanel::Count] = {Text::Kitchen, Text::ItemsTab, Text::HeroesTab, Text::Shop};

// The values of UserDataKey::BuyGetBagAll.
constexpr int kRefundOwed = 1;
constexpr int kRefundPaid = 2;
constexpr int kRefundGems = 1000;

bool isRefundOwed() {
    return GameData::getInstance()->getUserInt(UserDataKey::BuyGetBagAll) == kRefundOwed;
}

/// The column below the menu button: offers, the notice and the two tickets close up to its top.
Vec2 offerSlot(int index) {
    return {winSize().width - 50, winSize().height - 235 - 80 * index};
}

/// The fever ticket is 0 and the rain 1. They continue the column, unless the screen is so short that they
/// would cover the truck: then they stand in the top row.
Vec2 ticketPlace(int ticket) {
    const auto* data = GameData::getInstance();
    const int offers = !data->getPackageBuyAll() + isRefundOwed();
    const float columnEnd = offerSlot(offers + 1).y - kTopButtonSize / 2 - data->bannerHeight;
    if (columnEnd >= streetY() + kWorldYWithQuest + kCabHeight) return offerSlot(offers + ticket);
    return {winSize().width - 50 - (kTopButtonSize + 6) * (ticket + 1), winSize().height - 95};
}

Vec2 newMarkPlace(int buttonTag) {
    if (buttonTag == Tag::ShopTab) return {76, 120};
    return buttonTag == Tag::Village || buttonTag == Tag::Dungeon ? Vec2{92, 78} : Vec2{60, 60};
}

ui::ButtonLook lockable(const std::string& name) {
    return {name + ".png", "", name + "_lock.png"};
}

void addTopCaption(MenuItem* button, int text, float drop = 14) {
    const bool inColumn = button->getPositionX() > winSize().width / 2;
    ui::addLabel(button, text, kTopCaption.fit(inColumn ? 86 : kTopButtonSize - 2),
                 ui::centerOf(button, {0, -drop}));
}

void addShine(MenuItem* button) {
    ui::addLoop(button, "eff_ui_packagelight", "animation", ui::centerOf(button).z(-2).scale(0.6f));
}

Label* addTicketBadge(MenuItem* button, const std::string& text, float fontSize) {
    Sprite* badge = ui::addSprite(button, "icon_main_fever_02.png",
                                  ui::centerOf(button, {0, -24}).tag(RestaurantTag::TicketBadge));
    return ui::addCaption(badge, text, ui::brown(fontSize).fit(50));
}

Sprite* tabFace(const char* picture, const std::string& icon) {
    auto* face = create<Sprite>(picture);
    ui::addSprite(face, icon, ui::centerOf(face, {0, 36}));
    return face;
}

} // namespace

void GameLayer::setTopUI() {
    const auto* data = GameData::getInstance();
    const auto [w, h] = winSize();
    hud = ui::add(this, create<Layer>(), ui::at(0, -data->bannerHeight).z(ScreenZ::Hud));
    topMenu = ui::addMenu(this, ScreenZ::Hud);
    topMenu->setPositionY(-data->bannerHeight);

    addTopButton(Tag::Options, "button_topui_setting.png", {w / 2 + 290, h - 26});
    addTopCaption(addTopButton(Tag::Achievements, lockable("button_topui_reward"), {w / 2 - 283, h - 95}),
                  Text::GoalsButton);
    addTopCaption(addTopButton(Tag::Collection, lockable("button_topui_gatherlist"), {w / 2 - 213, h - 95}),
                  Text::Collection);
    addTopCaption(addTopButton(Tag::TownMap, "icon_main_gototown.png", {w / 2 - 143, h - 95}),
                  Text::MapButton);
    addTopCaption(addTopButton(Tag::LargeOrders, lockable("button_topui_hugequest"), {w - 50, h - 95}),
                  Text::OrdersButton);
    addTopCaption(addTopButton(Tag::Manage, lockable("button_topui_todaymenu"), {w - 50, h - 165}),
                  Text::TodaysMenu);
    hudButton(Tag::LargeOrders)->setEnabled(data->getQuestStep() >= kLargeOrderQuest);
    hudButton(Tag::Achievements)->setEnabled(data->getQuestStep() >= kAchievementQuest);

    int slot = 0;
    const auto addOffer = [&](int tag, const char* picture, int text) {
        MenuItem* button = addTopButton(tag, picture, offerSlot(slot++));
        addTopCaption(button, text, 24);
        addShine(button);
    };
    if (!data->getPackageBuyAll()) addOffer(Tag::Packages, "icon_main_package.png", Text::PackagesButton);
    if (isRefundOwed()) {
        addOffer(Tag::Notice, "icon_main_notice.png", Text::Notice);
        markAsNew(Tag::Notice);
    }
    updateFeverTicketButton();
}

MenuItem* GameLayer::addTopButton(int tag, const ui::ButtonLook& look, Vec2 place) {
    topMenu->removeChildByTag(tag);
    return ui::addButton(topMenu, look, ui::at(place).tag(tag), menuCallback());
}

void GameLayer::updateFeverTicketButton() {
    const auto* data = GameData::getInstance();
    addTicketBadge(addTopButton(Tag::FeverTicket, "icon_main_fever_01.png", ticketPlace(0)),
                   std::to_string(UserInventory::getInstance()->getItemCnt(ObjectId::FeverTicket)), 18);
    cropRainLabel =
        addTicketBadge(addTopButton(Tag::CropRain, "icon_main_grow_01.png", ticketPlace(1)), "0", 17);
    cropRainLabel->getParent()->setVisible(data->cropRainActive);
    checkTopMenuButtonShow();
}

void GameLayer::checkTopMenuButtonShow() {
    const auto* data = GameData::getInstance();
    const bool taught = data->getTutoStep() >= TutorialStep::Finished;
    if (MenuItem* packages = hudButton(Tag::Packages)) packages->setVisible(taught);
    hudButton(Tag::FeverTicket)->setVisible(taught);
    hudButton(Tag::CropRain)->setVisible(taught && data->getUserInt(UserDataKey::Level) >= kCritterLevel);
}

void GameLayer::reloadTopUI(bool bannerRemoved) {
    const auto* data = GameData::getInstance();
    if (bannerRemoved) {
        topMenu->setPositionY(-data->bannerHeight);
        hud->setPositionY(-data->bannerHeight);
    }
    if (data->getPackageBuyAll()) topMenu->removeChildByTag(Tag::Packages);
    updateFeverTicketButton();
}

void GameLayer::setBottomMenu() {
    const MenuCallback onTap = menuCallback();
    bottomMenu = ui::addBottomBar(this, ScreenZ::BottomMenu);
    for (int panel = 0; panel < BottomPanel::Count; ++panel)
        addTabButton(panel);
    ui::addSideButton(bottomMenu, ui::BarSide::Left, Tag::Village, "ui_icon_menu_side01.png", Text::Village,
                      onTap);
    ui::addSideButton(bottomMenu, ui::BarSide::Right, Tag::Dungeon, "ui_icon_menu_side02.png", Text::Dungeon,
                      onTap);
}

void GameLayer::addTabButton(int panel) {
    auto* tab = create<MenuItem>(
        tabFace("ui_mainmenu_menu02.png", formatText("ui_icon_menu0%d.png", panel + 1)), nullptr,
        tabFace("ui_mainmenu_menu02_select.png", formatText("ui_icon_menu0%da.png", panel + 1)),
        menuCallback());
    ui::add(bottomMenu, tab,
            ui::at(winSize().width / 2 - 200 + 100 * panel, 100)
                .anchor(Anchor::TopLeft)
                .tag(Tag::KitchenTab + panel));
    ui::addLabel(tab, kTabTexts[panel], ui::kBarCaption, {tab->getWidth() / 2, tab->getHeight() - 84});
}

MenuCallback GameLayer::menuCallback() {
    return [this](MenuItem* item) { menuButtonClicked(item); };
}

MenuItem* GameLayer::hudButton(int tag) const {
    return (tag <= Tag::Dungeon ? bottomMenu : topMenu)->getChildByTag<MenuItem>(tag);
}

void GameLayer::markAsNew(int buttonTag) {
    MenuItem* button = hudButton(buttonTag);
    if (!button->isEnabled()) return;
    GameUtil::addNewMark(button, button->getParent() == topMenu ? 0.8f : 1, newMarkPlace(buttonTag));
}

void GameLayer::removeNewMark(int buttonTag) {
    hudButton(buttonTag)->removeChildByTag(kNewMarkTag);
}

void GameLayer::menuButtonClicked(MenuItem* item) {
    if (!static_cast<Menu*>(item->getParent())->isEnabled()) return;
    const int tag = item->getTag();
    setMoneyLabel();
    if (tag < Tag::FeverTicket) playSound(Sound::Button);
    // The menu's mark comes and goes with the upgrade that it announces.
    if (tag != Tag::Manage) removeNewMark(tag);
    if (tag >= Tag::Achievements && tag <= Tag::Manage) setBotStat(BottomPanel::Kitchen);
    pressButton(tag);
}

void GameLayer::pressButton(int tag) {
    switch (tag) {
    case Tag::Village: return leaveFor(GameState::Village);
    case Tag::Dungeon: return leaveFor(GameState::Dungeon);
    case Tag::KitchenTab:
    case Tag::InventoryTab:
    case Tag::HeroesTab:
    case Tag::ShopTab: return setBotStat(tag - Tag::KitchenTab);
    case Tag::Options:
        setTouchEnabled(false);
        ui::open<OptionPopup>(this, this, ScreenZ::TopPopup);
        break;
    case Tag::Achievements: openPopup<AchievementPopup>(ScreenZ::Popup); break;
    case Tag::Collection: openPopup<CollectionBook>(ScreenZ::Popup); break;
    case Tag::LargeOrders: openPopup<LargeOrderPopup>(ScreenZ::Popup); break;
    case Tag::Manage: openPopup<ManagePopup>(ScreenZ::Popup); break;
    case Tag::Packages: openPopup<PackagePopup>(ScreenZ::Popup); break;
    case Tag::TownMap: openPopup<TownListPopup>(ScreenZ::TopPopup); break;
    case Tag::Notice: return payNoticeRefund(hudButton(tag));
    case Tag::FeverTicket:
        setAllTouch(false);
        return UserInventory::getInstance()->getItemCnt(ObjectId::FeverTicket) > 0
                   ? GameUtil::addFeverTicketUsePopup(this, this, GameLayerPopupCode::UseFeverTicket)
                   : GameUtil::addFeverTicketBuyPopup(this, this, GameLayerPopupCode::BuyFeverPack);
    case Tag::CropRain:
        setAllTouch(false);
        return GameUtil::addCroprainTicketUsePopup(this, this, GameLayerPopupCode::WatchCropRainVideo);
    }
}

void GameLayer::leaveFor(GameState screen) {
    setBotStat(BottomPanel::Kitchen);
    owner->layerCallback(LayerCallbackCode::ShowScreen, static_cast<int>(screen));
}

void GameLayer::payNoticeRefund(MenuItem* button) {
    ui::addGain(this, GainKind::Gem, kRefundGems,
                ui::at(button->getWorldBox().center()).z(ScreenZ::TopPopup));
    button->setVisible(false);
    UserInventory::getInstance()->addMoney(MoneyType::Gem, kRefundGems);
    SoundManager::getInstance()->playEffectCoin();
    GameData::getInstance()->storeUserDataInt(UserDataKey::BuyGetBagAll, kRefundPaid);
    UserDatabase::getInstance()->sendLoginTime();
    setAllTouch(false);
    showRefundNotice({this, ScreenZ::Popup});
}

void GameLayer::setMoneyLabel() {
    if (owner) owner->layerCallback(LayerCallbackCode::MoneyChanged, 0);
    setLevelLabel();
    setNameLabel();
}

void GameLayer::setLevelLabel() {
    auto* label = street->getChildByTag<Label>(RestaurantTag::LevelLabel);
    if (!label) return;
    const auto* data = GameData::getInstance();
    const int level = data->getLevel();
    if (data->getUserInt(UserDataKey::Level) < level) celebrateLevel(level, label->getPosition());
    label->setString(formatText("LV.%d", level));
}

void GameLayer::celebrateLevel(int level, Vec2 place) {
    GameData::getInstance()->storeUserDataInt(UserDataKey::Level, level);
    UserDatabase::getInstance()->saveUserData(UserDataKey::Exp);
    checkTopMenuButtonShow();
    ui::addBurst(street, "eff_levelup", "animation", ui::at(place).z(StreetZ::Street));
    playSound(Sound::LevelUp);
    if (level >= villageOf(VillageType::Dark).openLevel && isFirstVisit(VillageType::Dark))
        markAsNew(Tag::TownMap);
}

void GameLayer::setNameLabel() {
    const std::string nickname = GameData::getInstance()->getNickname();
    auto* label = street->getChildByTag<Label>(RestaurantTag::NameLabel);
    if (label && !nickname.empty()) label->setString(nickname);
}
