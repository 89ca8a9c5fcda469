#include "heroes/BookDetailPopup.h"

#include "framework/Figures.h"
#include "framework/Formatting.h"
#include "framework/Icons.h"
#include "heroes/HeroWidgets.h"
#include "state/Catalog.h"
#include "state/TextData.h"
#include "state/UserInventory.h"
#include "text/common.h"
#include "text/hero_screens.h"
#include "text/restaurant.h"

namespace {

/// By a dish's type, from 1.
constexpr int kDishKindTexts[] = {Text::DishByDiscovery, Text::DishFromVillager, Text::DishFromEvent};

void addNeed(Node* card, catalog::IngredientNeed need, float x) {
    const int held = UserInventory::getInstance()->getItemCnt(need.id);
    ui::addIcon(card, need.id, ui::at(x, 76).scale(0.8f));
    Label* count = GameUtil::getIngredientCntLabel(need.id, held, need.count, 16);
    if (held < need.count && need.id != ObjectId::BasicIngredient)
        count->setTextColor(Colors::ShortageOnDark);
    heroUi::addStockBadge(card, count, {x, 38});
}

} // namespace

void BookDetailPopup::setItem(int id) {
    switch (prefixOf(id)) {
    case ObjectIdPrefix::Ingredient:
        itemCard::addObject(mainPopup, id, Text::Ingredients);
        return itemCard::addSource(mainPopup, GameUtil::getIngredientSource(id));
    case ObjectIdPrefix::Food: return showDish(id);
    case ObjectIdPrefix::Hero: return showHero(id);
    case ObjectIdPrefix::Totem: return itemCard::addObject(mainPopup, id, Text::TotemsTab);
    case ObjectIdPrefix::EtcItem: return showOtherItem(id);
    default: ui::addIcon(mainPopup, id, itemCard::kIconPlace); return itemCard::addHeading(mainPopup, id, "");
    }
}

void BookDetailPopup::showDish(int id) {
    const catalog::Food dish = catalog::food(id);
    itemCard::addObject(mainPopup, id, Text::Dishes);
    if (dish.type() >= 1 && dish.type() <= std::ssize(kDishKindTexts))
        itemCard::addDetail(mainPopup, kDishKindTexts[dish.type() - 1]);
    const auto needs = dish.ingredients();
    for (int slot = 0; slot < std::ssize(needs); ++slot)
        if (needs[slot].count > 0) addNeed(mainPopup, needs[slot], 150 + 100 * slot);
}

void BookDetailPopup::showHero(int id) {
    const catalog::Hero hero = catalog::hero(id);
    ui::add(mainPopup, ui::makeHero(id, 0.68f), {135, 234});
    itemCard::addHeading(mainPopup, id, Text::HeroesTab);
    heroUi::addGradeStars(mainPopup, hero.grade(), {206, 249}, 28, 1);
    ui::addLabel(mainPopup, hero.species(), itemCard::kDetail.sized(18).fit(150), {450, 248});
    const auto passives = hero.passives();
    for (int i = 0; i < std::ssize(passives); ++i) {
        const float x = 175 + 130 * i;
        heroUi::addPassive(mainPopup, passives[i], {x, 182});
        if (passives[i] != 0) ui::addLabel(mainPopup, passives[i], ui::brown(17).fit(124), {x, 136});
    }
}

void BookDetailPopup::showOtherItem(int id) {
    const int grade = id - ObjectId::statue(0);
    if (grade != 3 && grade != 4) return itemCard::addObject(mainPopup, id, Text::OtherItemKind);
    ui::addIcon(mainPopup, id, itemCard::kIconPlace);
    itemCard::addHeading(mainPopup, id, Text::OtherItemKind);
    itemCard::addDescription(mainPopup, tr(Text::StatueUse, grade));
}
