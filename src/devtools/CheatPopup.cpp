#include "devtools/CheatPopup.h"

#include "contest/ContestHeroSelectPopup.h"
#include "devtools/Cheats.h"
#include "framework/SoundManager.h"
#include "shell/PelmorGamePopup.h"
#include "shell/Purchases.h"
#include "state/GameData.h"

#include <algorithm>

namespace {

constexpr int kFirstMainTag = 1000;
constexpr int kGameSpeedTag = 1019;
constexpr Vec2 kCloseFromCorner{22, 10};
constexpr Rect kPage{18, 20, 598, 824};
constexpr float kButtonGap = 2;

void grantStoreProduct() {
    GameData::getInstance()->pendingInappIndex = InappProduct::CherryVillagePack;
    GameUtil::buyInappComplete(GameUtil::getInappProductId(InappProduct::CherryVillagePack));
}

} // namespace

bool CheatPopup::init() {
    if (!CommonPopup::init()) return false;
    addMainPopup("popup_todaymenu.png", belowBanner());
    addPopupTitle("치트");
    addMainMenu(0);
    addCloseButton(kCloseFromCorner.x, kCloseFromCorner.y);
    addTextButtons(mainMenu, kFirstMainTag, mainButtons());
    setSwallowTouches(true);
    return true;
}

std::vector<CheatPopup::TextButton> CheatPopup::mainButtons() {
    const auto openContest = [this] {
        setTouchEnabled(false);
        ui::open<ContestHeroSelectPopup>(this, this, 0);
    };
    return {
        {"각종재화,성소카운트,용사쿠폰등", [this] { addCheatAddMoney(); }},
        {"랭킹 테스트", [this] { ui::open<PelmorGamePopup>(this, this, 10); }},
        {"주민 호감도 맥스", [this] { addCheatNpc(); }},
        {"장신구 추가", cheats::addEveryTotem},
        {"경험치 추가", cheats::addExperience},
        {"비디오 광고관련", [this] { addCheatShowVideoAds(); }},
        {"로그인 관련", [this] { addCheatLogin(); }},
        {"퀘스트 완료", cheats::completeQuest},
        {"연속과제", cheats::fillRepeatableAchievements},
        {"구글 관련", [this] { addCheatGooglePlayService(); }},
        {"패키지리셋", cheats::resetPackages},
        {"대회", openContest},
        {"배너 광고", cheats::toggleBanner},
        {"초기화", cheats::wipeAndReload, Colors::Shortage},
        {"음식 추가", [this] { addCheatFood(); }},
        {"이벤트 시간 초기화", cheats::expireEventTimers},
        {"계정 삭제", cheats::eraseAndQuit, Colors::Shortage},
        {"재료 추가", [this] { addCheatMaterial(); }},
        {"인앱 테스트", grantStoreProduct},
        {"게임 스피드up", [this] { toggleGameSpeed(); }},
        {"피버모드 풍선", cheats::callBalloon},
        {"리로드", cheats::reloadScene},
        {"시간 2시간 추가", cheats::skipTwoHours},
        {"용사 추가", [this] { addCheatHeroSubMenu(); }},
        {"음식 s만들기", [this] { addCheatFoodRecipe(); }},
        {"요리대회 스코어 추가", cheats::sendContestScore},
        {"석상추가", cheats::addStatues},
    };
}

void CheatPopup::toggleGameSpeed() {
    mainMenu->getChildByTag(kGameSpeedTag)
        ->setColor(cheats::toggleGameSpeed() ? Color{255, 0, 0} : Color::White);
}

void CheatPopup::addTextButtons(Menu* menu, int firstTag, const std::vector<TextButton>& buttons) {
    const int count = static_cast<int>(buttons.size());
    for (int i = 0; i < count; ++i) {
        auto* button = create<MenuItem>("button_make.png", nullptr);
        ui::addCaption(button, buttons[i].label, ui::text(20, buttons[i].color));
        button->setTag(firstTag + i);
        actions[firstTag + i] = buttons[i].action;
        placeButton(menu, button, {2, 70}, i, count);
    }
}

void CheatPopup::addPictureGrid(int firstTag, const std::vector<int>& ids, Grid grid,
                                MenuItem* (*makeButton)(int), void (*action)(int)) {
    Menu* menu = openSubMenu();
    const int count = static_cast<int>(ids.size());
    for (int i = 0; i < count; ++i) {
        MenuItem* button = makeButton(ids[i]);
        button->setTag(firstTag + i);
        actions[firstTag + i] = [action, id = ids[i]] { action(id); };
        placeButton(menu, button, grid, i, count);
    }
}

void CheatPopup::placeButton(Menu* menu, MenuItem* button, Grid grid, int index, int count) {
    const int rows = (count + grid.columns - 1) / grid.columns;
    const Size cell{kPage.width / grid.columns, std::min(grid.rowHeight, kPage.height / rows)};
    const float scale = std::min({1.0f, (cell.width - kButtonGap) / button->getWidth(),
                                  (cell.height - kButtonGap) / button->getHeight()});
    const int column = index % grid.columns;
    const int row = index / grid.columns;
    const Vec2 centre{kPage.x + cell.width * (column + 0.5f),
                      kPage.y + kPage.height - cell.height * (row + 0.5f)};
    button->setCallback(menu == mainMenu ? menuCallback() : subMenuCallback());
    ui::add(menu, button, ui::at(centre).scale(scale));
}

void CheatPopup::menuButtonClicked(MenuItem* item) {
    if (item->getTag() == kCloseTag) return close();
    perform(item->getTag());
}

void CheatPopup::subMenuButtonClicked(MenuItem* item) {
    if (item->getTag() == kCloseTag) return removeSubMenu();
    perform(item->getTag());
}

MenuCallback CheatPopup::subMenuCallback() {
    return [this](MenuItem* item) { subMenuButtonClicked(item); };
}

void CheatPopup::perform(int tag) {
    if (const auto action = actions.find(tag); action != actions.end()) action->second();
}

void CheatPopup::popupCallback(int, int) {
    setTouchEnabled(true);
}

Menu* CheatPopup::openSubMenu() {
    mainMenu->setVisible(false);
    subMenu = ui::addMenu(mainPopup, 1);
    const Vec2 corner{frameSize().width, frameSize().height};
    ui::addButton(subMenu, "button_close.png", ui::at(corner - kCloseFromCorner).tag(kCloseTag),
                  subMenuCallback());
    return subMenu;
}

// It lingers for a moment, so that a double tap on its cross does not close the panel as well.
void CheatPopup::removeSubMenu() {
    Menu* closed = std::exchange(subMenu, nullptr);
    if (!closed) return;
    playSound(Sound::PopupClose);
    mainMenu->setVisible(true);
    closed->runAction(act::sequence(act::delay(0.1f), act::removeSelf()));
}
