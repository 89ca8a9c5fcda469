/*
 * Shows the catalog's entries as boxes on tabs and pays gems for the newly found ones. init fills
 * one list per tab, and each box carries its entry's id as its tag, from which touches, refills
 * and rewards read it back. A touch on a reward badge takes the gems; elsewhere on an opened box
 * it brings up the detail card and turns touches off until popupCallback. GameData knows which
 * entries are opened and which are new, and checkNewmark has to run after the new ones change so
 * that the tabs' marks stay in step.
 */
#include "heroes/CollectionBook.h"

#include "framework/Effects.h"
#include "framework/Icons.h"
#include "framework/RecipeArithmetic.h"
#include "framework/Sorting.h"
#include "framework/SoundManager.h"
#include "heroes/BookDetailPopup.h"
#include "heroes/HeroCodes.h"
#include "heroes/HeroWidgets.h"
#include "state/GameData.h"
#include "state/TextData.h"
#include "state/TextFormat.h"
#include "state/UserDatabase.h"
#include "state/UserInventory.h"
#include "text/common.h"
#include "text/hero_screens.h"
#include "text/restaurant.h"

#include <algorithm>

namespace {

constexpr int kFirstTabTag = 100;
constexpr int kRewardTag = 104;
constexpr int kRewardGems = 5;
constexpr float kTabCaptionWidth = 106 - 2;
constexpr ui::Grid kBoxes{4, {88, 80}, {140, 160}, 160};
constexpr Color kRewardColor{255, 225, 255};

template <class Record>
std::vector<int> idsOf(const std::vector<Record>& records) {
    std::vector<int> ids;
    for (const Record& record : records)
        ids.push_back(record.id());
    return ids;
}

std::vector<int> heroIds() {
    std::vector<catalog::Hero> heroes = catalog::heroes();
    // Heroes that are not regular get no box at all, not even a closed one.
    std::erase_if(heroes, [](catalog::Hero hero) { return !hero.isRegular(); });
    // The comparison works on collectionHero values, so the projection builds one from each record
    // for comparing; the records themselves are what gets sorted.
    std::ranges::sort(heroes, GameUtil::sortHeroGrade, [](catalog::Hero hero) {
        return CollectionBook::collectionHero{hero.id(), hero.grade()};
    });
    return idsOf(heroes);
}

std::vector<int> entriesOf(int tab) {
    switch (tab) {
    case CollectionBook::IngredientTab: return idsOf(catalog::ingredients());
    case CollectionBook::DishTab: return idsOf(catalog::foods());
    case CollectionBook::TotemTab: return idsOf(catalog::totems());
    default: return heroIds();
    }
}

int tabOf(int objectId) {
    // A prefix that is not listed falls to the totem tab, so checkNewmark can use the result as an
    // index without a test.
    switch (prefixOf(objectId)) {
    case ObjectIdPrefix::Ingredient: return CollectionBook::IngredientTab;
    case ObjectIdPrefix::Food: return CollectionBook::DishTab;
    case ObjectIdPrefix::Hero: return CollectionBook::HeroTab;
    default: return CollectionBook::TotemTab;
    }
}

/// The name's size; the dishes' English names are the longest.
float nameSize(int tab) {
    const TextData* texts = TextData::getInstance();
    if (texts->isGerman() || texts->isSpanish()) return 14;
    return tab == CollectionBook::DishTab && texts->isEnglish() ? 15 : 18;
}

void addGrade(Node* box, Node* icon, int id) {
    const int tab = tabOf(id);
    // A dish's grade comes from GameUtil, the other kinds' from the catalog. An ingredient shows
    // none, as neither branch below draws for it.
    const int grade =
        tab == CollectionBook::DishTab ? GameUtil::getRecipeGrade(id) : catalog::object(id).grade();
    if (tab == CollectionBook::HeroTab)
        heroUi::addGradeStars(box, grade, {40, 50}, 14, 0.5f);
    else if (tab != CollectionBook::IngredientTab)
        ui::addSprite(icon, formatText("icongrade_txt_%d.png", grade),
                      ui::at(4, icon->getHeight() - 4).anchor(Anchor::TopLeft));
}

void addRewardBadge(Node* box) {
    Sprite* badge = ui::addSprite(box, "ui_itembook_reward.png", ui::centerOf(box).z(2).tag(kRewardTag));
    ui::addSprite(badge, "icon_achive_03.png", ui::at(67, 94).scale(0.5f));
    ui::addLabel(badge, formatText("%d", kRewardGems), ui::text(20, kRewardColor), {67, 65});
    ui::addSprite(badge, "new_mark.png", {badge->getWidth() - 30, badge->getHeight() - 30});
}

/// Fills a box with the entry that it is tagged with.
void setPanel(Node* box, bool opened) {
    const int id = box->getTag();
    // takeReward fills a box that is already full, so the old children go first, the reward badge
    // among them.
    box->removeAllChildren();
    Sprite* icon = ui::addIcon(box, id, ui::at(66, 59).anchor(Anchor::Bottom));
    if (opened)
        ui::addLabel(box, id, ui::brown(nameSize(tabOf(id))).boxed(130, 38), {66, 22});
    else
        ui::addLabel(box, "?", ui::brown(18), {66, 22});
    // A closed entry shows only its outline: the icon is blackened, the name is a question mark
    // and the grade is left out.
    if (opened)
        addGrade(box, icon, id);
    else
        icon->setColor(Color::Black);
    if (GameData::getInstance()->isExistNewItem(id)) addRewardBadge(box);
}

} // namespace

bool CollectionBook::init() {
    if (!CommonPopup::init()) return false;
    addWindow("popup_todaymenu.png", Text::Collection, belowBanner(), 1);
    const Size frame = frameSize();
    ui::addSprite(mainPopup, "box_menuchange.png",
                  ui::at(frame.width / 2, frame.height - 110).anchor(Anchor::Top));
    // The captions may take the tab's whole width but for a point each side.
    const ui::Style caption = ui::brown(ui::sizeIn(20, {{languageType::English, 16},
                                                        {languageType::Japanese, 16},
                                                        {languageType::Spanish, 16}}))
                                  .bold()
                                  .fit(kTabCaptionWidth);
    // The tabs' tags count up from kFirstTabTag in the order of these captions; menuButtonClicked
    // relies on that to get from a tag back to a tab.
    tabs =
        addTabs({Text::Ingredients, Text::Dishes, Text::TotemsTab, Text::HeroesTab},
                std::vector(TabCount, caption), kFirstTabTag, {70, frame.height - 116}, 110, Anchor::Bottom);
    for (int tab = 0; tab < TabCount; ++tab) {
        lists[tab] = addList(mainPopup, {22, 22, 596, 772},
                             [this](Node* box, Vec2 point) { setTouchPanel(box, point); });
        // Every list has to be tied to its tab before setState picks the first one to show.
        tabs.setPage(tab, lists[tab]);
        setScroll(tab);
    }
    checkNewmark();
    setState(IngredientTab);
    return true;
}

void CollectionBook::setScroll(int tab) {
    const std::vector<int> ids = entriesOf(tab);
    Node* content = kBoxes.reset(lists[tab], static_cast<int>(ids.size()));
    for (int i = 0; i < std::ssize(ids); ++i) {
        // Decided once, while the list is built: the box's art and its contents follow the same
        // flag and so agree.
        const bool opened = GameData::getInstance()->isExistOpenedItem(ids[i]);
        setPanel(ui::addSprite(content, opened ? "box_itembook_open.png" : "box_itembook_close.png",
                               kBoxes.place(lists[tab], i).tag(ids[i])),
                 opened);
    }
}

void CollectionBook::setTouchPanel(Node* box, Vec2 point) {
    const int id = box->getTag();
    const Node* badge = box->getChildByTag(kRewardTag);
    // The badge is a child of the box, so its bounding box and the point are both in the box's
    // coordinates. It is tested before the opened check, so a touch on it takes the reward and
    // does not open the card.
    if (badge && badge->getBoundingBox().containsPoint(point)) return takeReward(box, point);
    if (!GameData::getInstance()->isExistOpenedItem(id)) return;
    ui::open<BookDetailPopup>(this, this, 1)->setItem(id);
    // Keeps a further touch from opening a second card over this one; popupCallback turns touches
    // on again.
    setTouchEnabled(false);
}

void CollectionBook::takeReward(Node* box, Vec2 point) {
    // The gain effect goes on the box's parent because setPanel below removes all the box's
    // children, which would end it at once. The point passes through world coordinates to get from
    // the box's space to the parent's.
    Node* content = box->getParent();
    ui::addGain(content, GainKind::Gem, kRewardGems,
                content->convertToNodeSpace(box->convertToWorldSpace(point)));
    // Has to come before setPanel and checkNewmark, which would otherwise draw the badge and the
    // tab's mark again. It also means that the next touch on the box finds no badge to pay for.
    GameData::getInstance()->removeNewItem(box->getTag());
    UserDatabase::getInstance()->saveData(RecordKind::NewIds);
    UserInventory::getInstance()->addMoney(MoneyType::Gem, kRewardGems);
    SoundManager::getInstance()->playEffectCoin();
    // Rebuilds only what is in the box, with its name and grade; the box keeps its own art, tag
    // and place.
    setPanel(box, true);
    report(HeroPopupCode::BookRewardTaken);
    checkNewmark();
}

void CollectionBook::checkNewmark() {
    // Old marks are taken off every tab first, so repeated calls do not pile them up and a tab
    // whose last reward was taken loses its mark.
    for (int tab = 0; tab < TabCount; ++tab)
        tabs.button(tab)->removeChildByTag(kNewMarkTag);
    bool hasNew[TabCount] = {};
    for (int id : GameData::getInstance()->newIds)
        hasNew[tabOf(id)] = true;
    // The flags gathered above give a tab one mark however many new entries it has.
    for (int tab = 0; tab < TabCount; ++tab)
        if (hasNew[tab]) GameUtil::addNewMark(tabs.button(tab), 0.8f, {90, 50});
}

void CollectionBook::menuButtonClicked(MenuItem* item) {
    if (item->getTag() == kCloseTag) return reportAndClose();
    // Tag 102 gives tab 2; the test below drops any tag outside the tabs before it can serve as an
    // index.
    const int tab = item->getTag() - kFirstTabTag;
    if (tab < 0 || tab >= TabCount) return;
    playSound(Sound::Button);
    setState(tab);
}

void CollectionBook::popupCallback(int /*code*/, int /*value*/) {
    playSound(Sound::PopupClose);
    setTouchEnabled(true);
}
