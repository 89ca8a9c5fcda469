/*
 * Builds the top and bottom buttons of the restaurant screen and turns a press into a panel, a
 * popup or another screen. The buttons live in two menus and are looked up by tag, since some are
 * rebuilt while the screen is up. A press runs through menuButtonClicked, which resets tabs and
 * marks, to pressButton, which acts on the tag. The street must exist before setTopUI, and a menu
 * before hudButton is asked for one of its tags. The level and name labels are refreshed along the
 * same paths.
 */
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
#include "state/StateUtil.h"
#include "state/TextData.h"
#include "state/UserDatabase.h"
#include "state/UserInventory.h"
#include "text/common.h"
#include "text/restaurant.h"

#include <algorithm>
#include <mutex>

namespace Tag = GameLayerMenuTag;

namespace {

constexpr float kTopButtonSize = 70;
constexpr float kOfferPitch = 80;
constexpr Color kTopCaptionColor{255, 205, 72};
constexpr Color kTopCaptionOutline = Color::Black.withAlpha(128);
// Measured downwards from the button's centre, like the other two drops; the tab caption is
// measured from the top of its picture.
constexpr float kCaptionDrop = 14;
constexpr float kOfferCaptionDrop = 24;
constexpr float kTabCaptionFromTop = 86;
constexpr float kGermanKitchenCaptionShift = 5;
constexpr float kSideInset = 10;
constexpr float kSideCaptionDrop = 20;
constexpr float kSideCaptionSize = 20;
/// The buttons whose new mark goes when they are pressed.
constexpr int kMarkedButtons[] = {Tag::Village,    Tag::ShopTab,     Tag::Dungeon, Tag::Achievements,
                                  Tag::Collection, Tag::LargeOrders, Tag::TownMap};
/// Below this level a level-up may bring a button of the top menu.
constexpr int kLastButtonLevel = 10;
/// The buttons up to this tag click.
constexpr int kLastClickingTag = 18;
constexpr int kTabTexts[BottomPanel::Count] = {Text::Kitchen, Text::ItemsTab, Text::HeroesTab, Text::Shop};

// The values of UserDataKey::BuyGetBagAll.
constexpr int kRefundOwed = 1;
// Stored by payNoticeRefund, after which isRefundOwed is false and the gems are not paid again.
constexpr int kRefundPaid = 2;
constexpr int kRefundGems = 1000;

bool isRefundOwed() {
    return GameData::getInstance()->getUserInt(UserDataKey::BuyGetBagAll) == kRefundOwed;
}

/// The column below the menu button: offers, the notice and the two tickets close up to its top.
Vec2 offerSlot(int index) {
    // Slot 0 lies 235 below the top of the screen and slot 1 at 235 + 80 = 315.
    return {winSize().width - 50, winSize().height - 235 - kOfferPitch * index};
}

/// The fever ticket is 0 and the rain 1, below the offers that are shown.
Vec2 ticketPlace(int ticket) {
    const auto* data = GameData::getInstance();
    // The ! applies to getPackageBuyAll alone, so this adds two flags and gives 0 to 2. With both
    // offers shown the fever ticket takes slot 2, 395 below the top, and the rain slot 3, at 475.
    const int offers = !data->getPackageBuyAll() + isRefundOwed();
    return offerSlot(offers + ticket);
}

// In the button's own coordinates. The shop tab needs its own spot; the other buttons share one.
Vec2 newMarkPlace(int buttonTag) {
    return buttonTag == Tag::ShopTab ? Vec2{76, 120} : Vec2{60, 60};
}

// The locked picture has to lie beside the plain one: "button_topui_reward" becomes
// "button_topui_reward.png" and "button_topui_reward_lock.png".
ui::ButtonLook lockable(const std::string& name) {
    return {name + ".png", "", name + "_lock.png"};
}

void addTopCaption(MenuItem* button, int text, float drop = kCaptionDrop) {
    const float size = TextData::getInstance()->isGerman() ? 16 : 18;
    const ui::Style style = ui::text(size, kTopCaptionColor).outlined(kTopCaptionOutline, 2);
    ui::addLabel(button, text, style, ui::centerOf(button, {0, -drop}));
}

ui::Style tabCaption() {
    const auto* texts = TextData::getInstance();
    // These three languages get size 16 in place of 20 so that their words fit under the icons.
    const bool longWords = texts->isJapanese() || texts->isGerman() || texts->isSpanish();
    return ui::brown(longWords ? 16 : 20).outlined(Colors::Light, 2);
}

/// The corner buttons to the village and the dungeon: the frame is mirrored on the right, the icon is not.
void addCornerButton(Menu* bar, ui::BarSide side, int tag, const char* icon, int caption,
                     MenuCallback onTap) {
    const bool onRight = side == ui::BarSide::Right;
    auto* frame = create<Sprite>("ui_mainmenu_side.png");
    frame->setFlippedX(onRight);
    const ui::Place corner = onRight ? ui::at(winSize().width, 0).anchor(Anchor::BottomRight)
                                     : ui::at(0, 0).anchor(Anchor::BottomLeft);
    MenuItem* button = ui::addButton(bar, frame, corner.tag(tag), std::move(onTap));
    // Moves icon and caption 10 towards the screen's edge: +10 on the right, -10 on the left. The
    // caption's width allows for the same 10 on both sides.
    const float inward = onRight ? kSideInset : -kSideInset;
    ui::addSprite(button, icon, ui::centerOf(button, {inward, 0}));
    ui::addLabel(
        button, caption,
        ui::brown(kSideCaptionSize).outlined(Colors::Light, 2).fit(button->getWidth() - 2 * kSideInset),
        ui::centerOf(button, {inward, -kSideCaptionDrop}));
}

/// Behind the button's picture, which a menu item holds one step below its other children.
void addShine(MenuItem* button) {
    ui::addLoop(button, "eff_ui_packagelight", "animation", ui::centerOf(button).z(-2).scale(0.6f));
}

// Returns the text, not the badge; updateFeverTicketButton reaches the badge through the label's
// parent.
Label* addTicketBadge(MenuItem* button, const std::string& text, float fontSize) {
    Sprite* badge = ui::addSprite(button, "icon_main_fever_02.png",
                                  ui::centerOf(button, {0, -24}).tag(RestaurantTag::TicketBadge));
    return ui::addCaption(badge, text, ui::brown(fontSize).fit(50));
}

// Builds one complete face, icon included. A tab needs two of them, because its pictures are
// swapped as a whole.
Sprite* tabFace(const char* picture, const std::string& icon) {
    auto* face = create<Sprite>(picture);
    ui::addSprite(face, icon, ui::centerOf(face, {0, 36}));
    return face;
}

} // namespace

// hud and topMenu are separate nodes that both sit lower by the banner's height, so a change of
// that height has to move the two together, as reloadTopUI does.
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
    // Both buttons stay locked until their quest is reached. The step is read just once here, when
    // the menu is built.
    hudButton(Tag::LargeOrders)->setEnabled(data->getQuestStep() >= kLargeOrderQuest);
    hudButton(Tag::Achievements)->setEnabled(data->getQuestStep() >= kAchievementQuest);

    // Counts the offers really added, so they leave no gap. ticketPlace counts with the same two
    // conditions; a new offer must be added in both places or the tickets will cover it.
    int slot = 0;
    const auto addOffer = [&](int tag, const char* picture, int text) {
        MenuItem* button = addTopButton(tag, picture, offerSlot(slot++));
        addTopCaption(button, text, kOfferCaptionDrop);
        addShine(button);
    };
    if (!data->getPackageBuyAll()) addOffer(Tag::Packages, "icon_main_package.png", Text::PackagesButton);
    if (isRefundOwed()) {
        addOffer(Tag::Notice, "icon_main_notice.png", Text::Notice);
        // The mark comes after addOffer because markAsNew looks the button up in the menu.
        markAsNew(Tag::Notice);
    }
    updateFeverTicketButton();
    setMoneyLabel();
}

// A button with the same tag is replaced, which lets updateFeverTicketButton call this again and
// again. The new button does not take over the old one's visibility or enabled state.
MenuItem* GameLayer::addTopButton(int tag, const ui::ButtonLook& look, Vec2 place) {
    topMenu->removeChildByTag(tag);
    return ui::addButton(topMenu, look, ui::at(place).tag(tag), menuCallback());
}

// Rebuilds both ticket buttons, which renews the count on the badge and moves them up when an
// offer above has gone. Their visibility is set anew at the end, since the fresh buttons know
// nothing of it.
void GameLayer::updateFeverTicketButton() {
    const auto* data = GameData::getInstance();
    addTicketBadge(addTopButton(Tag::FeverTicket, "icon_main_fever_01.png", ticketPlace(0)),
                   std::to_string(UserInventory::getInstance()->getItemCnt(ObjectId::FeverTicket)), 18);
    // The old label went away with its button, so the field must be pointed at the new one.
    cropRainLabel =
        addTicketBadge(addTopButton(Tag::CropRain, "icon_main_grow_01.png", ticketPlace(1)), "0", 17);
    // The parent is the badge, so its picture and number are shown together, and just while the
    // rain is active.
    cropRainLabel->getParent()->setVisible(data->cropRainActive);
    checkTopMenuButtonShow();
}

void GameLayer::checkTopMenuButtonShow() {
    const auto* data = GameData::getInstance();
    const bool taught = data->getTutoStep() >= TutorialStep::Finished;
    // The package button is missing once all packages are bought, hence the test. The two ticket
    // buttons have no such test and must be built before this runs.
    if (MenuItem* packages = hudButton(Tag::Packages)) packages->setVisible(taught);
    hudButton(Tag::FeverTicket)->setVisible(taught);
    // Uses the stored level, not getLevel, so a new level counts here from the moment
    // celebrateLevel has stored it.
    hudButton(Tag::CropRain)->setVisible(taught && data->getUserInt(UserDataKey::Level) >= kCritterLevel);
}

// The package button goes before the tickets are placed again. With no refund owed, buying all the
// packages brings the fever ticket from slot 1 to slot 0.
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
    addCornerButton(bottomMenu, ui::BarSide::Left, Tag::Village, "ui_icon_menu_side01.png", Text::Village,
                    onTap);
    addCornerButton(bottomMenu, ui::BarSide::Right, Tag::Dungeon, "ui_icon_menu_side02.png", Text::Dungeon,
                    onTap);
    // The tab of the open panel is the disabled one, and the screen starts in the kitchen.
    hudButton(Tag::KitchenTab)->setEnabled(false);
}

// Panel 0 takes "ui_icon_menu01.png" and, for its selected face, "ui_icon_menu01a.png". The tabs
// start 200 left of the middle and follow at steps of 100. The tag is KitchenTab plus the panel,
// so pressButton gets the panel back by subtraction.
void GameLayer::addTabButton(int panel) {
    auto* tab = create<MenuItem>(
        tabFace("ui_mainmenu_menu02.png", formatText("ui_icon_menu0%d.png", panel + 1)), nullptr,
        tabFace("ui_mainmenu_menu02_select.png", formatText("ui_icon_menu0%da.png", panel + 1)),
        menuCallback());
    ui::add(bottomMenu, tab,
            ui::at(winSize().width / 2 - 200 + 100 * panel, 100)
                .anchor(Anchor::TopLeft)
                .tag(Tag::KitchenTab + panel));
    const bool shifted = panel == BottomPanel::Kitchen && TextData::getInstance()->isGerman();
    ui::addLabel(tab, kTabTexts[panel], tabCaption(),
                 {tab->getWidth() / 2 + (shifted ? kGermanKitchenCaptionShift : 0),
                  tab->getHeight() - kTabCaptionFromTop});
}

// One handler serves the buttons of both menus, and the tag tells them apart. It captures this, so
// the layer must outlive its buttons.
MenuCallback GameLayer::menuCallback() {
    return [this](MenuItem* item) { menuButtonClicked(item); };
}

// Depends on the order of the tags: those up to Dungeon belong to the bottom menu, higher ones to
// the top. The result is null for a button that is not there, such as an offer that is not shown.
MenuItem* GameLayer::hudButton(int tag) const {
    return (tag <= Tag::Dungeon ? bottomMenu : topMenu)->getChildByTag<MenuItem>(tag);
}

// The button must exist, as the lookup is used untested. A disabled button gets no mark, be it
// locked or the tab of the open panel.
void GameLayer::markAsNew(int buttonTag) {
    MenuItem* button = hudButton(buttonTag);
    if (!button->isEnabled()) return;
    GameUtil::addNewMark(button, button->getParent() == topMenu ? 0.8f : 1, newMarkPlace(buttonTag));
}

void GameLayer::removeNewMark(int buttonTag) {
    hudButton(buttonTag)->removeChildByTag(kNewMarkTag);
}

// GameBottomCallback calls this directly as well, without a tap, so the menu's own enabled state
// is tested here.
void GameLayer::menuButtonClicked(MenuItem* item) {
    if (!static_cast<Menu*>(item->getParent())->isEnabled()) return;
    const int tag = item->getTag();
    setMoneyLabel();
    if (tag <= kLastClickingTag) playSound(Sound::Button);
    // Frees the tab that was open until now; pressButton then disables the one just pressed. The
    // cast skips children of the bar that are not buttons.
    for (Node* child : bottomMenu->getChildren())
        if (auto* button = dynamic_cast<MenuItem*>(child)) button->setEnabled(true);
    if (std::ranges::find(kMarkedButtons, tag) != std::end(kMarkedButtons)) removeNewMark(tag);
    pressButton(item);
}

void GameLayer::pressButton(MenuItem* item) {
    const int tag = item->getTag();
    // These popups open above the kitchen panel. The range relies on the numeric order of the
    // tags, so a tag inserted between the two is included.
    if (tag >= Tag::Achievements && tag <= Tag::Manage) resetToKitchen();
    switch (tag) {
    case Tag::Village: return leaveFor(GameState::Village);
    case Tag::Dungeon: return leaveFor(GameState::Dungeon);
    case Tag::KitchenTab:
    case Tag::InventoryTab:
    case Tag::HeroesTab:
    case Tag::ShopTab: setBotStat(tag - Tag::KitchenTab); return item->setEnabled(false);
    case Tag::Options:
        // The option popup is opened by hand with its own touch call, unlike the popups below that
        // go through openPopup.
        setTouchEnabled(false);
        ui::open<OptionPopup>(this, this, ScreenZ::TopPopup);
        break;
    case Tag::Achievements: openPopup<AchievementPopup>(ScreenZ::Popup); break;
    case Tag::Collection: openPopup<CollectionBook>(ScreenZ::Popup); break;
    case Tag::LargeOrders: openPopup<LargeOrderPopup>(ScreenZ::Popup); break;
    case Tag::Manage: openPopup<ManagePopup>(ScreenZ::Popup); break;
    case Tag::Packages: openPopup<PackagePopup>(ScreenZ::Popup); break;
    case Tag::TownMap: openPopup<TownListPopup>(ScreenZ::TopPopup); break;
    case Tag::Notice: return payNoticeRefund(item);
    case Tag::FeverTicket:
        setAllTouch(false);
        // Without a ticket the same button offers the pack to buy. The choice comes back to
        // popupCallback as the code given here.
        return UserInventory::getInstance()->getItemCnt(ObjectId::FeverTicket) > 0
                   ? GameUtil::addFeverTicketUsePopup(this, this, GameLayerPopupCode::UseFeverTicket)
                   : GameUtil::addFeverTicketBuyPopup(this, this, GameLayerPopupCode::BuyFeverPack);
    case Tag::CropRain:
        setAllTouch(false);
        return GameUtil::addCroprainTicketUsePopup(this, this, GameLayerPopupCode::WatchCropRainVideo);
    }
}

void GameLayer::resetToKitchen() {
    setBotStat(BottomPanel::Kitchen);
    // menuButtonClicked has just enabled the whole bottom bar, so the kitchen tab has to be
    // disabled again.
    hudButton(Tag::KitchenTab)->setEnabled(false);
}

void GameLayer::leaveFor(GameState screen) {
    // Done before leaving, so the kitchen is what the player finds on coming back.
    resetToKitchen();
    owner->layerCallback(LayerCallbackCode::ShowScreen, static_cast<int>(screen));
}

void GameLayer::payNoticeRefund(MenuItem* button) {
    ui::addGain(this, GainKind::Gem, kRefundGems,
                ui::at(button->getWorldBox().center()).z(ScreenZ::TopPopup));
    // Hidden for now, since this very button is handling the press; the NoticeRead answer removes
    // it.
    button->setVisible(false);
    UserInventory::getInstance()->addMoney(MoneyType::Gem, kRefundGems);
    SoundManager::getInstance()->playEffectCoin();
    // Also gives up the notice's slot: ticketPlace no longer counts it when the tickets are next
    // rebuilt.
    GameData::getInstance()->storeUserDataInt(UserDataKey::BuyGetBagAll, kRefundPaid);
    UserDatabase::getInstance()->sendLoginTime();
    setAllTouch(false);
    showRefundNotice({this, ScreenZ::Popup});
}

// Draws no amount itself but passes the change to owner, if there is one. Since button presses and
// popup answers start with this call, a level gained meanwhile is noticed here too.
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
    // With 4 stored and 5 reached, the celebration runs and stores 5; the next call compares 5
    // with 5 and stays quiet. Without a label the method has already returned, so the celebration
    // waits until there is one.
    if (data->getUserInt(UserDataKey::Level) < level) celebrateLevel(level, label->getPosition());
    label->setString(formatText("LV.%d", level));
}

void GameLayer::celebrateLevel(int level, Vec2 place) {
    // Must come first: checkTopMenuButtonShow reads the stored level, and so does the test that
    // would celebrate again.
    GameData::getInstance()->setUserDataInt(UserDataKey::Level, level);
    if (level < kLastButtonLevel) checkTopMenuButtonShow();
    ui::addBurst(street, "eff_levelup", "animation", ui::at(place).z(StreetZ::Street));
    playSound(Sound::LevelUp);
    // The level is stored with the experience that reached it.
    UserDatabase::getInstance()->saveUserData(UserDataKey::Level);
    UserDatabase::getInstance()->saveUserData(UserDataKey::Exp);
    // Repeats at later levels for as long as the village has not been visited.
    if (level >= villageOf(VillageType::Dark).openLevel && isFirstVisit(VillageType::Dark))
        markAsNew(Tag::TownMap);
}

void GameLayer::setNameLabel() {
    auto* label = street->getChildByTag<Label>(RestaurantTag::NameLabel);
    if (!label) return;
    // A nickname that is not text leaves the label as it was.
    const auto* data = GameData::getInstance();
    // Held until the label is set, because the iterator points into a map that is shared under
    // this lock.
    const std::lock_guard lock{GameData::stateLock};
    const auto nickname = data->userMap.find(GameUtil::getUserDataKeyName(UserDataKey::Nickname));
    if (nickname != data->userMap.end() && nickname->second.is_string())
        label->setString(nickname->second.string_value());
}
