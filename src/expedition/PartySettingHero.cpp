/*
 * Shows the free heroes as a row of cards and puts the tapped one into the draft party of
 * `dungeonNum`. The opener sets that slot after init, which works because the list itself doesn't
 * depend on it. Each card's tag is its hero's number, and both a tap and the tutorial's spotlight
 * pass it to choose, which closes the picker. A change of sort order rebuilds the row.
 */
#include "expedition/PartySettingHero.h"

#include "expedition/ExpeditionDialogs.h"
#include "expedition/HeroCell.h"
#include "framework/Dialogs.h"
#include "framework/Icons.h"
#include "framework/Sorting.h"
#include "framework/SortingPopup.h"
#include "restaurant/RestaurantCodes.h"
#include "state/GameData.h"

namespace {
constexpr int kSortTag = 0; // so the back key presses it
constexpr int kSpotlightZ = 3;
constexpr int kSortPopupZ = 100;
constexpr Rect kListView{52, 16, 520, 112};
constexpr float kCardPitch = 100;
// Half the pitch, so the reach of one card ends where its neighbour's begins.
constexpr float kTapReach = 50;
constexpr Vec2 kFirstCard{50, 56};
constexpr float kFirstHeroFromLeft = 110;
} // namespace

bool PartySettingHero::init() {
    if (!CommonPopup::init()) return false;
    addMainPopup("box_partyselect.png");
    setSwallowTouches(true);
    heroScroll = addList(mainPopup, kListView, {}, ScrollDirection::Horizontal);
    setScroll();
    addMainMenu(1);
    sortButton =
        addMenuButton(GameUtil::getSortingHeroButtonSprite(), kSortTag, {winSize().width / 2 + 210, -30});
    GameUtil::setHeroSortingButtonLabel(sortButton);
    return true;
}

void PartySettingHero::setScroll() {
    const std::vector<gmHeroData> heroList = GameUtil::getSortingHeroList(HeroFilter::FreeForExpedition);
    // The row is as wide as its cards: five need 500 and fit the view of 520, while six need 600
    // and have to be scrolled.
    Node* row =
        heroScroll->resetContent({kCardPitch * static_cast<float>(heroList.size()), kListView.height});
    Vec2 spot = kFirstCard;
    for (const gmHeroData& hero : heroList) {
        expeditionUi::addHeroCell(row, hero, spot);
        spot.x += kCardPitch;
    }
}

void PartySettingHero::onTouchEnded(const Touch& touch) {
    const bool dragged = heroScroll->touchEnded(touch.location, touch.previousLocation);
    if (heroScroll->touchedOutside) {
        // A tap on the box beside the list does nothing; only one outside the box closes the
        // picker.
        if (!mainPopup->containsWorldPoint(touch.location))
            expeditionDialog::leaveAndReport(*this, PopupCallbackCode::Closed);
        return;
    }
    // The end of a drag is scrolling, not a choice.
    if (dragged) return;
    // Measured within the moving content, so the card is found however far the row has been
    // scrolled.
    const Vec2 point = heroScroll->contentLayer->convertToNodeSpace(touch.location);
    for (const Node* card : heroScroll->contentLayer->getChildren())
        if (card->getPosition().distance(point) <= kTapReach) return choose(card->getTag());
}

// A number without a hero changes nothing but still closes and reports, so the party popup isn't
// left waiting with its touches off.
void PartySettingHero::choose(int heroSeq) {
    if (gmHeroData* hero = GameData::getInstance()->getHero(heroSeq)) hero->partyTmp = dungeonNum;
    expeditionDialog::leaveAndReport(*this, kHeroChosen, dungeonNum);
}

void PartySettingHero::menuButtonClicked(MenuItem* item) {
    if (item->getTag() != kSortTag) return;
    auto* orders =
        ui::add(this, create<HeroSortingPopup>(),
                ui::at(sortButton->getPositionX() - winSize().width / 2 - 100, -200).z(kSortPopupZ));
    orders->delegate = this;
}

void PartySettingHero::popupCallback(int code, int) {
    if (code == PopupCallbackCode::SpotlightTapped) {
        // Without a free hero the lesson must still go on.
        const std::vector<Node*> cards = heroScroll->contentLayer->getChildren();
        // Wherever the spotlight is tapped, the first card in the current order is taken.
        choose(cards.empty() ? 0 : cards.front()->getTag());
    } else if (code >= HeroSortCode::First && code <= HeroSortCode::Last) {
        // Neither call is given the code, so the new order must already be in place when it
        // arrives.
        GameUtil::setHeroSortingButtonLabel(sortButton);
        setScroll();
    }
}

void PartySettingHero::checkTutorial() {
    if (GameData::getInstance()->getTutoStep() != TutorialStep::FormParty) return;
    setTouchEnabled(false);
    const Vec2 box = mainPopup->getPosition();
    // Counts from the box's left edge: a box 600 wide in the middle of a window 640 wide gives 320
    // - 300 + 110 = 130.
    ui::spotlight({this, kSpotlightZ}, {box.x - mainPopup->getWidth() / 2 + kFirstHeroFromLeft, box.y},
                  kNoTag);
}
