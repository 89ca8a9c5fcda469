/*
 * Builds the shared window in which a subclass picks a party, and keeps its grid of heroes. The
 * subclass calls `addPickerWindow` first and then fills the grid through `setScroll`, which is to
 * call `listHeroes`. Each icon carries its hero's seq as its tag, and by that tag a tap in the
 * grid reaches `heroTapped`. A chosen order comes back through `popupCallback`, which has the grid
 * filled again.
 */
#include "village/HeroPickerPopup.h"

#include "framework/Icons.h"
#include "framework/Sorting.h"
#include "framework/SortingPopup.h"
#include "state/GameData.h"
#include "state/TextFormat.h"
#include "text/common.h"

namespace {
constexpr int kColumns = 6;
constexpr Vec2 kCell{95, 100};
// Slightly more than half a column's 95, so a tap between two neighbours still hits: midway is
// 47.5 from both, and the earlier child wins.
constexpr float kReach = 50;
constexpr Rect kGridView{36, 102, 650, 240};
/// From the list box's top down to the sort button's middle, and the sort button's place right of the middle.
constexpr Vec2 kSortButtonPast{190, -32};
constexpr int kSortPopupZ = 100;

void addHeroIcon(Node* content, const gmHeroData& hero, Vec2 position) {
    Sprite* icon = ui::add(content, GameUtil::getGameIconWithGrade(hero.heroId, hero.grade),
                           ui::at(position).tag(hero.seq));
    // The stars count the catalogue's grade of the hero, while the icon is asked for with the
    // record's own.
    for (int i = 0; i < catalog::hero(hero.heroId).grade(); ++i)
        ui::addSprite(icon, "rare_star.png", ui::at(20 + 14 * i, 74).scale(0.6f).z(2));
    ui::addPlate(icon, "numbox_icon_normal_01.png", formatText("lv.%d", hero.lv), ui::white(18),
                 ui::centerOf(icon, {0, -30}).z(2));
}
} // namespace

void HeroPickerPopup::addPickerWindow(const ui::Words& title, const ui::Words& hint, int startTag,
                                      const PickerLook& look) {
    constexpr float kTitleDown = 34;
    addMainPopup("popup_todaymenu.png", belowBanner());
    const float middle = frameSize().width / 2;
    if (look.titleStyle)
        ui::addLabel(mainPopup, title, *look.titleStyle, {middle, frameSize().height - kTitleDown});
    else
        addPopupTitle(title);
    addMainMenu(look.menuZ);
    addCloseButton();
    setSwallowTouches(true);
    // `listHeroes` places the icons by this, so it must be set before the grid is first filled.
    firstColumnX = look.firstColumnX;
    Sprite* box = ui::addSprite(mainPopup, "box_town_wanted_character_list.png",
                                ui::at(middle, 90).anchor(Anchor::Bottom));
    ui::addSprite(box, "frame_hero_list.png", {box->getWidth() / 2, box->getHeight() - 54});
    scrollLayer = addList(mainPopup, kGridView, [this](Node* icon, Vec2) {
        if (icon->getTag() != kNoTag) heroTapped(icon->getTag());
    });
    // A tap picks the first hero whose icon's middle lies within reach, not only one on the icon itself.
    scrollLayer->rowNear = [this](Vec2 point) -> Node* {
        // Children without a tag, such as the text of an empty list, are no heroes.
        for (Node* icon : scrollLayer->contentLayer->getChildren())
            if (icon->getTag() != kNoTag && point.distance(icon->getPosition()) < kReach) return icon;
        return nullptr;
    };

    addMenuButton("button_make.png", startTag, {middle, 48}, Text::Start,
                  ui::brown(24).outlined(Colors::Blush));
    sortButton =
        addMenuButton(GameUtil::getSortingHeroButtonSprite(), startTag + 1,
                      Vec2{winSize().width / 2, box->getPositionY() + box->getHeight()} + kSortButtonPast);
    GameUtil::setHeroSortingButtonLabel(sortButton);

    ui::addSprite(mainPopup, "frame_terms.png", {middle, -60});
    ui::addLabel(mainPopup, hint, ui::white(look.hintSize).boxed(frameSize().width - 20, 100), {middle, -35});
}

void HeroPickerPopup::menuButtonClicked(MenuItem* item) {
    if (item->getTag() == kCloseTag) return close();
    // Compared by pointer, since the tag depends on the subclass's `startTag`. The start button is
    // left to the subclass.
    if (item != sortButton) return;
    ui::add(this, create<HeroSortingPopup>(), ui::at(50, 45).z(kSortPopupZ))->delegate = this;
}

void HeroPickerPopup::popupCallback(int code, int /*value*/) {
    if (code < HeroSortCode::First || code > HeroSortCode::Last) return;
    GameUtil::setHeroSortingButtonLabel(sortButton);
    setScroll();
    // Must follow `setScroll`: `listHeroes` puts the old offset back, and a new order should start
    // at the top.
    scrollLayer->setScrollOffset(0);
}

void HeroPickerPopup::listHeroes(const std::vector<gmHeroData>& heroList, const ui::Words& whenEmpty,
                                 int rowsFor) {
    const int count = static_cast<int>(heroList.size());
    // Kept across the refill, so that the grid does not jump when it is listed again.
    const float offset = scrollLayer->getScrollOffset();
    // 7 heroes give a last row of 1 and a height of 220. None give (0 - 1) / 6, which is cut to 0,
    // so a height of 120 remains for the message.
    const int lastRow = ((rowsFor < 0 ? count : rowsFor) - 1) / kColumns;
    Node* content = scrollLayer->resetContent({scrollLayer->getWidth(), lastRow * kCell.y + 120});
    for (int i = 0; i < count; ++i) {
        const int row = i / kColumns;
        addHeroIcon(content, heroList[i],
                    scrollLayer->fromTop(firstColumnX + kCell.x * (i % kColumns), 50 + kCell.y * row));
    }
    if (count == 0)
        ui::addLabel(content, whenEmpty, ui::text(22, Colors::Blush).fit(500),
                     {276, content->getHeight() / 2});
    scrollLayer->setScrollOffset(offset);
}

int HeroPickerPopup::memberTapped(const Node* party, const Touch& touch) const {
    // A touch that began in the grid belongs to the grid, even if it ends over the party.
    if (scrollLayer->containsWorldPoint(touch.startLocation)) return kNoTag;
    const Vec2 point = party->convertToNodeSpace(touch.location);
    for (const Node* child : party->getChildren())
        if (child->getTag() >= 0 && point.distance(child->getPosition()) < kReach) return child->getTag();
    return kNoTag;
}
