#include "framework/SortingPopup.h"

#include "framework/Sorting.h"
#include "state/GameData.h"
#include "state/SettingKeys.h"
#include "text/framework.h"

namespace {

void remember(int& current, const char* settingKey, int code) {
    current = code;
    Settings::getInstance()->setInt(settingKey, code);
    Settings::getInstance()->flush();
}

} // namespace

bool SortingPopup::init() {
    if (!CommonPopup::init()) return false;
    mainMenu = ui::addMenu(this, 1);
    setSwallowTouches(true);
    return true;
}

void SortingPopup::onTouchEnded(const Touch&) {
    close(PopupCallbackCode::SortDismissed);
}

void SortingPopup::menuButtonClicked(MenuItem* item) {
    const int tag = item->getTag();
    if (tag == kCloseTag) return close(tag);
    if (tag < firstCode || tag > lastCode) return;
    store(tag);
    close(tag);
}

void SortingPopup::addColumn(const std::vector<int>& captions, int first) {
    firstCode = first;
    lastCode = first + static_cast<int>(captions.size()) - 1;
    for (int i = 0; i < std::ssize(captions); ++i)
        addMenuButton("button_quest_yes.png", firstCode + i, ui::screenCenter({0, 165 - 110 * i}),
                      captions[i]);
}

bool HeroSortingPopup::init() {
    if (!SortingPopup::init()) return false;
    Sprite* panel = ui::addSprite(this, "box_herosort_mid.png", ui::screenCenter());
    ui::addSprite(panel, "box_herosort_top.png", ui::at(0, panel->getHeight()).anchor(Anchor::BottomLeft));
    ui::addSprite(panel, "box_herosort_bot.png", ui::at(0, 0).anchor(Anchor::TopLeft));

    firstCode = HeroSortCode::First;
    lastCode = HeroSortCode::Last;
    for (int code = firstCode; code <= lastCode; ++code) {
        const int i = code - HeroSortCode::First;
        // The current order keeps its look also after a press that is taken back.
        const bool isCurrent = code == GameData::getInstance()->heroSortCode;
        const char* chosen = "button_hero_list_select.png";
        addMenuButton({isCurrent ? chosen : "button_hero_list.png", chosen}, code,
                      ui::screenCenter({-10 + i % 2 * 190, 50 - i / 2 * 50}).anchor(Anchor::Right),
                      GameUtil::getHeroSortingText(i), ui::text(16, Colors::Ink));
    }
    return true;
}

void HeroSortingPopup::store(int code) {
    remember(GameData::getInstance()->heroSortCode, SettingKey::HeroSort, code);
}

bool RecipeSortingPopup::init() {
    if (!SortingPopup::init()) return false;
    addColumn({Text::SortByGrade, Text::SortByPrice, Text::SortByCookingTime, Text::SortByPortions,
               Text::SortByStock},
              RecipeSortCode::First);
    return true;
}

void RecipeSortingPopup::store(int code) {
    remember(GameData::getInstance()->recipeSortCode, SettingKey::RecipeSort, code);
}

bool BuildingSortingPopup::init() {
    if (!SortingPopup::init()) return false;
    addColumn({Text::SortByBuildingType, Text::SortByLot}, BuildingSortCode::First);
    return true;
}

void BuildingSortingPopup::store(int code) {
    remember(GameData::getInstance()->buildingSortCode, SettingKey::BuildingSort, code);
}
