/*
 * Builds the developer panel and routes its taps by tag. addTextButtons lays out a grid and files
 * each button's action in the actions map, where perform finds it when the button is tapped. A
 * sub-menu takes the main menu's place: openSubMenu hides and disables the main one, and
 * closeSubMenu brings it back. The main menu and the sub-menus share the one map, so a tag may
 * stand for one text button only across the whole panel.
 */
#include "devtools/CheatPopup.h"

#include "contest/ContestHeroSelectPopup.h"
#include "devtools/Cheats.h"
#include "framework/SoundManager.h"
#include "shell/PelmorGamePopup.h"
#include "shell/Purchases.h"
#include "state/GameData.h"

#include <algorithm>

namespace {

// Named because the button's own action looks the button up by this tag in order to recolour it.
constexpr int kGameSpeedTag = 1019;
constexpr Vec2 kCloseFromCorner{22, 10};
/// The main buttons stand this much right of a sub-menu's text buttons.
constexpr float kMainButtonsLeft = 10;

void grantStoreProduct() {
    GameData::getInstance()->pendingInappIndex = InappProduct::CherryVillagePack;
    GameUtil::buyInappComplete(GameUtil::getInappProductId(InappProduct::CherryVillagePack));
}

} // namespace

bool CheatPopup::init() {
    if (!CommonPopup::init()) return false;
    addMainPopup("popup_todaymenu.png", belowBanner());
    addMainMenu(0);
    addCloseButton(kCloseFromCorner.x, kCloseFromCorner.y);
    addTextButtons(mainMenu, mainButtons(), kMainButtonsLeft);
    setSwallowTouches(true);
    return true;
}

std::vector<CheatPopup::TextButton> CheatPopup::mainButtons() {
    const auto openContest = [this] {
        // Touches stay off while the contest popup is open; popupCallback turns them on again.
        setTouchEnabled(false);
        ui::open<ContestHeroSelectPopup>(this, this, 0);
    };
    return {
        {1000, "각종재화,성소카운트,용사쿠폰등", [this] { addCheatAddMoney(); }},
        {1001, "랭킹 테스트", [this] { ui::open<PelmorGamePopup>(this, this, 10); }},
        {1002, "주민 호감도 맥스", [this] { addCheatNpc(); }},
        {1003, "장신구 추가", cheats::addEveryTotem},
        {1004, "경험치 추가", cheats::addExperience},
        {1005, "비디오 광고관련", [this] { addCheatShowVideoAds(); }},
        {1006, "로그인 관련", [this] { addCheatLogin(); }},
        {1007, "퀘스트 완료", cheats::completeQuest},
        {1008, "연속과제", cheats::fillRepeatableAchievements},
        {1009, "구글 관련", [this] { addCheatGooglePlayService(); }},
        {1010, "패키지리셋", cheats::resetPackages},
        {1011, "대회", openContest},
        {1012, "배너 광고", cheats::toggleBanner},
        {1013, "초기화", cheats::wipeAndReload, Colors::Shortage},
        {1014, "음식 추가", [this] { addCheatFood(); }},
        {1015, "이벤트 시간 초기화", cheats::expireEventTimers},
        {1016, "계정 삭제", cheats::eraseAndQuit, Colors::Shortage},
        {1017, "재료 추가", [this] { addCheatMaterial(); }},
        {1018, "인앱 테스트", grantStoreProduct},
        {kGameSpeedTag, "게임 스피드up",
         [this] { toggleGameSpeed(mainMenu->getChildByTag<MenuItem>(kGameSpeedTag)); }},
        {1020, "피버모드 풍선", cheats::callBalloon},
        {1021, "리로드", cheats::reloadScene},
        {1022, "시간 2시간 추가", cheats::skipTwoHours},
        {1023, "용사 추가", [this] { addCheatHeroSubMenu(); }},
        {1024, "음식 s만들기", [this] { addCheatFoodRecipe(); }},
        {1025, "요리대회 스코어 추가", cheats::sendContestScore},
        {1026, "석상추가", cheats::addStatues},
    };
}

void CheatPopup::toggleGameSpeed(MenuItem* button) {
    // The colour shows the state: red when the toggle returns true, white otherwise.
    button->setColor(cheats::toggleGameSpeed() ? Color{255, 0, 0} : Color::White);
}

void CheatPopup::addTextButtons(Menu* menu, const std::vector<TextButton>& buttons, float left) {
    const float width = frameSize().width;
    const float height = frameSize().height;
    // A sub-menu needs its own callback because its cross has the same tag as the panel's. Through
    // the main callback that tag would close the whole panel.
    const MenuCallback callback = menu == mainMenu ? menuCallback() : subMenuCallback();
    for (int i = 0; i < static_cast<int>(buttons.size()); ++i) {
        // Both i % 2 and i / 2 are integer operations, giving column and row. With a frame 620
        // wide and left 0 the columns centre on 150 and 450; button 5 stands in the right column
        // of the third row, at height - 200.
        const Vec2 position{left + (width - 20) / 4 + (i % 2) * (width - 20) / 2, height - 60 - 70 * (i / 2)};
        MenuItem* button =
            ui::addButton(menu, "button_make.png", ui::at(position).tag(buttons[i].tag), callback);
        // The labels stand as they are written; only one that would overrun its button shrinks.
        ui::addLabel(button, buttons[i].label, ui::text(20, buttons[i].color).fit(button->getWidth()),
                     ui::centerOf(button).z(1));
        // Assigning by tag lets a sub-menu be opened again without piling up entries: the new
        // action replaces the old one. Entries stay after their sub-menu is gone.
        actions[buttons[i].tag] = buttons[i].action;
    }
}

void CheatPopup::menuButtonClicked(MenuItem* item) {
    if (item->getTag() == kCloseTag) return close();
    perform(item->getTag());
}

MenuCallback CheatPopup::subMenuCallback() {
    return [this](MenuItem* item) { subMenuButtonClicked(item); };
}

void CheatPopup::perform(int tag) {
    // A tag without an action is ignored.
    if (const auto action = actions.find(tag); action != actions.end()) action->second();
}

void CheatPopup::popupCallback(int, int) {
    setTouchEnabled(true);
}

Menu* CheatPopup::openSubMenu() {
    // The main menu is kept rather than destroyed, so closeSubMenu can show it again without
    // rebuilding its buttons.
    mainMenu->setEnabled(false);
    mainMenu->setVisible(false);
    subMenu = ui::addMenu(mainPopup, 1);
    const Vec2 corner{frameSize().width, frameSize().height};
    ui::addButton(subMenu, "button_close.png", ui::at(corner - kCloseFromCorner).tag(kCloseTag),
                  subMenuCallback());
    return subMenu;
}

void CheatPopup::closeSubMenu() {
    // The member is emptied before anything else happens, so a second tap on the lingering cross
    // finds null and returns without another sound or another removal.
    Menu* closed = std::exchange(subMenu, nullptr);
    if (!closed) return;
    playSound(Sound::PopupClose);
    mainMenu->setEnabled(true);
    mainMenu->setVisible(true);
    removeSubMenu(closed);
}

// The closed sub-menu lingers for a moment above the main buttons, so that a double tap on its cross does not
// close the panel as well; its cross then does nothing. A sub-menu opened meanwhile stays.
void CheatPopup::removeSubMenu(Menu* closed) {
    closed->runAction(act::sequence(act::delay(0.1f), act::removeSelf()));
}
