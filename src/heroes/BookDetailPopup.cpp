/*
 * Fills a card with the details of one object. setItem draws what the kinds share, which is the
 * picture, the name and the kind, and then branches on the id's prefix: an ingredient gets its
 * source, a dish its needs, a hero its stars, passives and species. The helpers add children
 * straight to the card and remove none, so a second setItem would draw over the first.
 */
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

constexpr Vec2 kIconPlace{136, 279};
constexpr Vec2 kNameCorner{190, 280};
constexpr Vec2 kKindPlace{448, 290};
constexpr Vec2 kDetailPlace{200, 244};
constexpr float kSourceGap = 8;

bool isEnglishOrSpanish() {
    return TextData::getInstance()->isEnglish() || TextData::getInstance()->isSpanish();
}

/// 18 in Spanish, whose words are the longest, and 20 otherwise.
float detailSize() {
    return TextData::getInstance()->isSpanish() ? 18 : 20;
}

void addDescription(Node* card, const ui::Words& description) {
    itemCard::addDescription(card, description, {{305, 168}, Anchor::Center, {480, 120}, detailSize(), 6});
}

/// The dish's kind, by its type.
int dishKindText(int type) {
    // 0 stands for no caption; showDish tests for it before it adds a label.
    switch (type) {
    case 3: return Text::DishFromEvent;
    case 2: return Text::DishFromVillager;
    case 1: return Text::DishByDiscovery;
    default: return 0;
    }
}

void addNeed(Node* card, catalog::IngredientNeed need, float x) {
    const int held = UserInventory::getInstance()->getItemCnt(need.id);
    ui::addIcon(card, need.id, ui::at(x, 60).scale(0.8f));
    // The colour set next depends on the same two figures: 2 held of 3 needed shows a shortage, 3
    // of 3 stays white.
    Label* count = GameUtil::getIngredientCntLabel(need.id, held, need.count, 16);
    // The basic ingredient is always at hand, whatever the bag says.
    count->setTextColor(held < need.count && need.id != ObjectId::BasicIngredient ? Colors::Shortage
                                                                                  : Colors::White);
    heroUi::addStockBadge(card, count, {x, 30});
}

/// Where an ingredient is found. English names the floor before its number.
std::string sourceOf(int ingredientId) {
    const catalog::Ingredient ingredient = catalog::ingredient(ingredientId);
    // A dungeon number of 0 or less means that no dungeon yields the ingredient, so there is no
    // floor to name either.
    if (ingredient.dungeon() <= 0)
        return tr(ingredientId == ObjectId::BasicIngredient ? Text::SourceAlwaysAtHand
                                                            : Text::SourceCritters);
    const std::string dungeon = tr(makeObjectId(ObjectIdPrefix::DungeonName, ingredient.dungeon()));
    // Kept at 1 or more, so the text cannot name floor 0 or a negative one.
    const int floor = std::max(GameUtil::getFoodFindFloor(ingredient.grade()), 1);
    if (TextData::getInstance()->isEnglish())
        return formatText("%s %s %d", dungeon, tr(Text::FloorUnit), floor);
    return formatText("%s %d %s", dungeon, floor, tr(Text::FloorUnit));
}

void addSource(Node* card, int ingredientId) {
    constexpr Vec2 kCaption{180, 244};
    // The caption comes first because its width, which changes with the language, places the
    // source. If it is 90 wide, the source starts at 180 + 90 + 8 = 278 and is fitted to 400 - 90
    // = 310.
    const Label* caption =
        ui::addLabel(card, Text::FoundIn, ui::brown(detailSize()), ui::at(kCaption).anchor(Anchor::Left));
    ui::addLabel(card, sourceOf(ingredientId),
                 itemCard::kDetail.sized(detailSize()).fit(400 - caption->getWidth()),
                 ui::at(kCaption.x + caption->getWidth() + kSourceGap, kCaption.y).anchor(Anchor::Left));
}

} // namespace

void BookDetailPopup::setItem(int id) {
    const TextData* texts = TextData::getInstance();
    const bool latinOrJapanese = isEnglishOrSpanish() || texts->isJapanese() || texts->isGerman();
    const StaticRecord record = catalog::object(id);
    if (prefixOf(id) == ObjectIdPrefix::Hero)
        ui::add(mainPopup, ui::makeHero(id), {136, 249}); // Its head rises above the sheet.
    else
        ui::addIcon(mainPopup, id, kIconPlace);
    itemCard::addName(mainPopup, id, kNameCorner, latinOrJapanese ? 18 : 20);
    // kindText gives 0 for a prefix it does not list; the empty words below keep that 0 from being
    // used as a text id.
    const int kind = kindText(id);
    itemCard::addKind(mainPopup, kind != 0 ? ui::Words(kind) : ui::Words(""), kKindPlace,
                      isEnglishOrSpanish() ? 16 : 20);

    // The "disc" field is handed on as a text id. A prefix without a case leaves the card with its
    // picture, its name and an empty kind.
    switch (prefixOf(id)) {
    case ObjectIdPrefix::Ingredient:
        addDescription(mainPopup, record.getInt("disc"));
        return addSource(mainPopup, id);
    case ObjectIdPrefix::Food: addDescription(mainPopup, record.getInt("disc")); return showDish(id);
    case ObjectIdPrefix::Hero: return showHero(id);
    case ObjectIdPrefix::Totem: return addDescription(mainPopup, record.getInt("disc"));
    case ObjectIdPrefix::EtcItem: return showOtherItem(id);
    default: return;
    }
}

int BookDetailPopup::kindText(int id) {
    switch (prefixOf(id)) {
    case ObjectIdPrefix::Ingredient: return Text::Ingredients;
    case ObjectIdPrefix::Food: return Text::Dishes;
    case ObjectIdPrefix::Hero: return Text::HeroesTab;
    case ObjectIdPrefix::Totem: return Text::TotemsTab;
    case ObjectIdPrefix::EtcItem: return Text::OtherItemKind;
    default: return 0;
    }
}

void BookDetailPopup::showDish(int id) {
    const catalog::Food dish = catalog::food(id);
    const auto needs = dish.ingredients();
    // A slot with a count of 0 is skipped but keeps its place: needs in slots 0 and 2 stand at 150
    // and 350, with a gap at 250.
    for (int slot = 0; slot < std::ssize(needs); ++slot)
        if (needs[slot].count > 0) addNeed(mainPopup, needs[slot], 150 + 100 * slot);
    if (const int kind = dishKindText(dish.type()))
        ui::addLabel(mainPopup, kind,
                     itemCard::kDetail.sized(detailSize()).boxed(280, 200).aligned(HAlign::Left),
                     ui::at(kDetailPlace).anchor(Anchor::Left));
}

void BookDetailPopup::showHero(int id) {
    const catalog::Hero hero = catalog::hero(id);
    heroUi::addGradeStars(mainPopup, hero.grade(), {206, 249}, 28, 1);
    const TextData* texts = TextData::getInstance();
    // The columns are 130 apart and the names are fitted to 124, so neighbouring names stay clear
    // of each other; these languages also start from a smaller size.
    const float passiveSize = isEnglishOrSpanish() || texts->isJapanese() ? 14 : 16;
    const auto passives = hero.passives();
    for (int i = 0; i < std::ssize(passives); ++i) {
        const Vec2 place{150.0f + 130 * i, 178};
        // Drawn for an empty slot too, whose passive is 0; only the name beneath is left out.
        heroUi::addPassive(mainPopup, passives[i], place);
        if (passives[i] != 0)
            ui::addLabel(mainPopup, passives[i], ui::white(passiveSize).outlined(Colors::Brown).fit(124),
                         place - Vec2{0, 46});
    }
    ui::addLabel(mainPopup, hero.species(), itemCard::kDetail.sized(18), {530, 244});
}

void BookDetailPopup::showOtherItem(int id) {
    // A statue tells which heroes it serves; other items say nothing more.
    const int grade = id - ObjectId::statue(0);
    // For an id that is not a statue the difference is merely some other number. Anything but 3
    // and 4 gets an empty description.
    const std::string use = grade == 3 || grade == 4 ? tr(Text::StatueUse, grade) : "";
    itemCard::addDescription(mainPopup, use, {{95, 130}, Anchor::BottomLeft, {440, 80}, 20, 8});
}
