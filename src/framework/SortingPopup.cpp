/*
 * Offers the possible list orders as buttons whose tags are the sort codes themselves. A press
 * goes to `menuButtonClicked`, which has the popup's own `store` check the code and write it to
 * GameData and the settings through `remember`, and then closes with that code. Each kind of popup
 * adds its buttons after the shared `init` and gives its range of codes in `store`.
 */
#include "framework/SortingPopup.h"

#include "framework/Sorting.h"
#include "state/GameData.h"
#include "state/SettingKeys.h"
#include "text/framework.h"

namespace {

bool remember(int& current, const char* settingKey, int code, int first, int last) {
    // Checked before anything is written, so a foreign tag changes neither the current order nor
    // the settings.
    if (code < first || code > last) return false;
    current = code;
    Settings::getInstance()->setInt(settingKey, code);
    Settings::getInstance()->flush();
    return true;
}

} // namespace

bool SortingPopup::init() {
    if (!CommonPopup::init()) return false;
    mainMenu = ui::addMenu(this, 1);
    setSwallowTouches(true);
    return true;
}

void SortingPopup::onTouchEnded(const Touch&) {
    // Nothing is stored, so the order stays as it was.
    close(PopupCallbackCode::SortDismissed);
}

void SortingPopup::menuButtonClicked(MenuItem* item) {
    const int tag = item->getTag();
    // The close tag is tested first and stores nothing. A sort code is stored before closing, so
    // whoever reads it upon the close finds the new one. For any other tag the popup stays open.
    if (tag == kCloseTag || store(tag)) close(tag);
}

void SortingPopup::addColumn(const std::vector<int>& captions, int firstCode) {
    // Captions must follow the order of the codes. Five of them get the heights 165, 55, -55, -165
    // and -275, counted from the screen's middle.
    for (int i = 0; i < std::ssize(captions); ++i)
        addMenuButton("button_quest_yes.png", firstCode + i, ui::screenCenter({0, 165 - 110 * i}),
                      captions[i]);
}

bool HeroSortingPopup::init() {
    if (!SortingPopup::init()) return false;
    Sprite* panel = ui::addSprite(this, "box_herosort_mid.png", ui::screenCenter());
    // This piece stands on the panel's top edge; the next one hangs from its bottom edge.
    ui::addSprite(panel, "box_herosort_top.png", ui::at(0, panel->getHeight()).anchor(Anchor::BottomLeft));
    ui::addSprite(panel, "box_herosort_bot.png", ui::at(0, 0).anchor(Anchor::TopLeft));

    for (int code = HeroSortCode::First; code <= HeroSortCode::Last; ++code) {
        const int i = code - HeroSortCode::First;
        // The current order keeps its look also after a press that is taken back.
        const bool isCurrent = code == GameData::getInstance()->heroSortCode;
        const char* chosen = "button_hero_list_select.png";
        // Two columns, filled row by row: entry 3 gets x = -10 + 190 = 180 and y = 50 - 50 = 0,
        // where x is the button's right edge.
        addMenuButton({isCurrent ? chosen : "button_hero_list.png", chosen}, code,
                      ui::screenCenter({-10 + i % 2 * 190, 50 - i / 2 * 50}).anchor(Anchor::Right),
                      GameUtil::getHeroSortingText(i), ui::text(16, Colors::Ink));
    }
    return true;
}

bool HeroSortingPopup::store(int code) {
    return remember(GameData::getInstance()->heroSortCode, SettingKey::HeroSort, code, HeroSortCode::First,
                    HeroSortCode::Last);
}

bool RecipeSortingPopup::init() {
    if (!SortingPopup::init()) return false;
    addColumn({Text::SortByGrade, Text::SortByPrice, Text::SortByCookingTime, Text::SortByPortions,
               Text::SortByStock},
              RecipeSortCode::First);
    return true;
}

bool RecipeSortingPopup::store(int code) {
    return remember(GameData::getInstance()->recipeSortCode, SettingKey::RecipeSort, code,
                    RecipeSortCode::First, RecipeSortCode::Last);
}

bool BuildingSortingPopup::init() {
    if (!SortingPopup::init()) return false;
    addColumn({Text::SortByBuildingType, Text::SortByLot}, BuildingSortCode::First);
    return true;
}

bool BuildingSortingPopup::store(int code) {
    return remember(GameData::getInstance()->buildingSortCode, SettingKey::BuildingSort, code,
                    BuildingSortCode::First, BuildingSortCode::Last);
}
