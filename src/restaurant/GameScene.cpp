/*
 * Builds the three screens of normal play, switches between them and passes on what they report.
 * `init` prepares the hero, chef and dungeon data first, then creates the screens, and adds the
 * shared money bar after them. A screen asks for a change through `layerCallback`, which leads to
 * `setGameState`; that shows one screen, hides the others and stores the state both here and in
 * GameData. Network events and purchases arrive through callbacks of their own, which refresh the
 * bar and inform the screens concerned.
 */
#include "restaurant/GameScene.h"

#include "expedition/DungeonLayer.h"
#include "framework/Dialogs.h"
#include "framework/Formatting.h"
#include "framework/FrameworkHost.h"
#include "kitchen/GameBottom_Chef.h"
#include "restaurant/GameLayer.h"
#include "shell/Purchases.h"
#include "shell/VideoAds.h"
#include "state/GameData.h"
#include "state/UserDatabase.h"
#include "state/UserInventory.h"
#include "text/common.h"
#include "village/VillageLayer.h"

namespace {

constexpr int kTopBarZ = 3;
constexpr int kNoticeZ = 10;
constexpr int kPackageRevealZ = 1000;

/// Places are measured from the middle of the screen's upper edge.
struct Purse {
    const char* box;
    Vec2 boxPlace;
    Vec2 iconPlace;
};
// The index is a MoneyType, as in `moneyLabels`. Both must keep the same order, and this table
// needs an entry for each label.
constexpr Purse kPurses[] = {
    {"txtbox_topui_01.png", {-182, -26}, {-290, -26}},
    {"txtbox_topui_02.png", {13, -26}, {-47, -28}},
    {"txtbox_topui_02.png", {176, -26}, {116, -26}},
};

struct VillagePackage {
    int product;
    int hero;
    int truckSkin;
};
// Products that are celebrated by revealing a hero and a truck skin. A product that is not listed
// gets the plain completion message.
constexpr VillagePackage kVillagePackages[] = {{InappProduct::DarkVillagePack, 10050094, 10210002},
                                               {InappProduct::SantaVillagePack, 10050081, 10210003},
                                               {InappProduct::CherryVillagePack, 10050099, 10210004},
                                               {InappProduct::SummerVillagePack, 10050102, 10210005}};

// Drawing and touch are switched together, so that a hidden screen does not go on answering
// touches.
void showScreen(CommonLayer* screen, bool shown) {
    screen->setVisible(shown);
    screen->setTouchEnabled(shown);
}

} // namespace

GameScene* GameScene::running() {
    return dynamic_cast<GameScene*>(Director::getInstance()->getRunningScene());
}

bool GameScene::init() {
    if (!CommonScene::init()) return false;
    auto* data = GameData::getInstance();
    // Must be known before the layout, because `setTopUi` lowers the money bar by this height. It
    // is 0 once the banner has been removed.
    data->bannerHeight = data->getBannerRemoveFlag() ? 0 : winSize().height * GameUtil::getAdParentSize();
    setData();
    // A failed screen fails the whole scene, so the later steps can use the three screen pointers
    // without checking them.
    if (!addScreens()) {
        logError("A screen of the game could not be set up");
        return false;
    }
    setTopUi();
    GameUtil::getOwnedItemsList();
    addBannerBackLayer();
    showBanner();
    if (!GameUtil::canShowAdmobVideoAds()) {
        GameUtil::loadAdmobVideo();
        logInfo("loadAdmobVideo gameScene");
    }
    return true;
}

void GameScene::setData() {
    auto* data = GameData::getInstance();
    for (const gmHeroData& hero : data->heroes)
        data->setHeroStat(hero.seq);
    for (const gmChefData& chef : data->chefs)
        data->setChefStat(chef.num);
    // Writing the last map's floor pads the shorter list of an older save.
    data->setDungeonStage(kDungeonMapCount, data->getDungeonStage(kDungeonMapCount));
}

// The restaurant stays visible, which matches the initial `gameState`; the other two start hidden
// and deaf to touch. Returns false as soon as a screen turns out to be null.
bool GameScene::addScreens() {
    restaurant = create<GameLayer>();
    if (!restaurant) return false;
    // Set ahead of `checkTutorial`, so that whatever that call sets off can already reach this
    // scene.
    restaurant->owner = this;
    restaurant->checkTutorial();
    addChild(restaurant);

    dungeon = create<DungeonLayer>();
    village = create<VillageLayer>();
    // The base type is spelled out because the two pointers have different types, from which no
    // list type could be deduced.
    for (CommonLayer* screen : std::initializer_list<CommonLayer*>{dungeon, village}) {
        if (!screen) return false;
        showScreen(screen, false);
        screen->owner = this;
        addChild(screen);
    }
    return true;
}

void GameScene::setTopUi() {
    const Vec2 top{winSize().width / 2, winSize().height};
    // The banner's height is taken off this one node, so the children are placed as if there were
    // no banner, and moving the node is enough when the banner goes.
    topBar = ui::add(this, create<Layer>(), ui::at(0, -GameData::getInstance()->bannerHeight).z(kTopBarZ));
    Sprite* backdrop = ui::addSprite(topBar, "ui_top_bg.png", ui::at(0, top.y).anchor(Anchor::TopLeft).z(-1));
    backdrop->setScaleX(winSize().width / backdrop->getWidth());
    for (size_t i = 0; i < moneyLabels.size(); ++i) {
        Sprite* box = ui::addSprite(topBar, kPurses[i].box, top + kPurses[i].boxPlace);
        ui::addSprite(topBar, ui::moneyIcon(static_cast<MoneyType>(i)), top + kPurses[i].iconPlace);
        // The text ends 14 short of the box's right edge and is fitted to the width less 44. In a
        // box 160 wide it ends at 146 and is fitted to 116, which leaves 30 free on the left.
        moneyLabels[i] =
            ui::addLabel(box, "0", ui::white(20).fit(box->getWidth() - 44),
                         ui::at(box->getWidth() - 14, box->getHeight() / 2 + 1).anchor(Anchor::Right));
    }
    // Each screen has its own options button under this picture.
    ui::addSprite(topBar, "button_topui_setting.png", top + Vec2{290, -26});
}

// Reads the balances afresh instead of applying a difference, so extra calls do no harm.
void GameScene::setMoneyLabel() {
    // The screens are built before the bar that shows the money.
    if (!topBar) return;
    for (size_t i = 0; i < moneyLabels.size(); ++i)
        moneyLabels[i]->setString(
            GameUtil::long2comma(UserInventory::getInstance()->getUserMoney(static_cast<MoneyType>(i))));
}

void GameScene::update(float dt) {
    CommonScene::update(dt);
    auto* data = GameData::getInstance();
    replayNextEvent();
    // The exchange runs just while `noConnectNotice` is set. The first time it yields false and
    // the notice opens; on the next frame it yields true, so the notice is not stacked on itself.
    if (data->noConnectNotice && !std::exchange(data->noConnectNoticeShown, true)) showNoConnectionNotice();
    if (UserDatabase::getInstance()->banned)
        Director::getInstance()->replaceScene(FrameworkHost::get().createTitleTempScene());
}

// The notice has to hang on the visible screen, since a child of a hidden node is not drawn.
// States other than the village and the dungeon use the restaurant.
void GameScene::showNoConnectionNotice() {
    const ui::Opener opener = gameState == GameState::Village   ? ui::Opener(village, kNoticeZ)
                              : gameState == GameState::Dungeon ? ui::Opener(dungeon, kNoticeZ)
                                                                : ui::Opener(restaurant, kNoticeZ);
    ui::showNotice(opener, Text::ConnectionLost, ConfirmPopupType::NoConnection);
}

void GameScene::networkCallback(dataEventCode event) {
    // Run as an action, so the labels change when the scene processes its actions and not inside
    // the network callback.
    runAction(act::call([this] { setMoneyLabel(); }));
    // The order of the two tests matters: the flag is cleared just on a server time tick. Other
    // events leave it standing, so the catching up waits until a tick has come in.
    if (event == dataEventCode::ServerTimeTick &&
        std::exchange(GameData::getInstance()->foregroundReturn, false))
        runAction(act::call([this] { returnToforegroundCallback(); }));
}

void GameScene::returnToforegroundCallback() {
    restaurant->returnToforeground();
    dungeon->returnToforeground();
}

void GameScene::layerCallback(int type, int value) {
    switch (type) {
    case LayerCallbackCode::ShowScreen:
        setGameState(static_cast<GameState>(value));
        // `gameState` already holds the new state here, so the kitchen is heard just while the
        // restaurant is shown.
        return gameState == GameState::Restaurant ? restaurant->kitchen()->resumeSound()
                                                  : restaurant->kitchen()->pauseSound();
    case LayerCallbackCode::HeroChanged: return dungeon->resetHeroStat();
    case LayerCallbackCode::MoneyChanged: return setMoneyLabel();
    }
}

// A state outside the three screens changes no visibility and is merely stored. While the screens
// are being told, `getGameState` still gives the old state.
void GameScene::setGameState(GameState state) {
    // The screens hear of the change in this order, and the state is stored after them all.
    if (state == GameState::Village || state == GameState::Restaurant || state == GameState::Dungeon) {
        showScreen(restaurant, state == GameState::Restaurant);
        restaurant->setTouchBottomEnabled(state == GameState::Restaurant);
        if (state == GameState::Restaurant) {
            restaurant->checkTutorial();
            restaurant->checkEventPeriod();
        }
        showScreen(dungeon, state == GameState::Dungeon);
        if (state == GameState::Dungeon) dungeon->checkTutorial();
        showScreen(village, state == GameState::Village);
        if (state == GameState::Village) village->checkTutorial();
        if (state == GameState::Restaurant) restaurant->setFlyCoord();
        // With one entry or none in `dungeons`, the button for collecting everything is not asked
        // for.
        if (state == GameState::Dungeon && GameData::getInstance()->dungeons.size() > 1)
            dungeon->showCollectAllButton();
    }
    // Both copies are written together so that they cannot drift apart here.
    gameState = GameData::getInstance()->gameState = state;
}

void GameScene::inappCompleteCallback(int productIndex, bool bannerRemoved) {
    if (bannerRemoved) {
        // Reads the stored height, so the caller must have updated `bannerHeight` beforehand for
        // the bar to move up.
        topBar->setPositionY(-GameData::getInstance()->bannerHeight);
        removeBannerBackLayer();
        village->bannerRemoved();
        dungeon->bannerRemoved();
    }
    restaurant->reloadTopUI(bannerRemoved);
    setMoneyLabel();
    // A match returns at once, so the reveal takes the place of the completion message below.
    for (const VillagePackage& package : kVillagePackages)
        if (package.product == productIndex)
            return restaurant->reveal({package.hero, package.truckSkin}, kPackageRevealZ);
    // `Unknown` shows no message, although the steps above have still refreshed the bar and the
    // screens.
    if (productIndex != InappProduct::Unknown) GameUtil::showInappComplete();
}
