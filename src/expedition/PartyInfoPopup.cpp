/*
 * Draws a slot's draft party from the heroes' `partyTmp` and lets taps change it. setDungeon must
 * come first, as everything shown depends on the slot. A tap opens the picker or the hero panel
 * and switches this popup's own touches off; the answer comes back through popupCallback or
 * GameTopCallback, which redraw the party and switch touches on again. Closing or confirming ends
 * in setHeroParty, which drops or stores the draft. The tutorial runs through the same callbacks,
 * with touches off between its steps and `partyPopupReturn` holding the step.
 */
#include "expedition/PartyInfoPopup.h"

#include "expedition/ExpeditionCodes.h"
#include "expedition/ExpeditionDialogs.h"
#include "expedition/ExpeditionRules.h"
#include "expedition/HeroCell.h"
#include "expedition/PartySettingHero.h"
#include "framework/Dialogs.h"
#include "framework/Icons.h"
#include "framework/SoundManager.h"
#include "heroes/GameTop_Hero.h"
#include "restaurant/RestaurantCodes.h"
#include "shell/Analytics.h"
#include "state/Catalog.h"
#include "state/GameData.h"
#include "state/TextFormat.h"
#include "state/UserDatabase.h"
#include "state/UserInventory.h"
#include "text/common.h"
#include "text/expedition.h"

#include <algorithm>

namespace {
// The spotlights send these codes to popupCallback. The first two are also kept in
// `partyPopupReturn`, where 0 means that no lesson is running.
enum LessonCode { FirstPosition = 400, SecondPosition = 402, ConfirmParty = 404 };
constexpr int kTakeOut = 100; // the hero panel's extra button

constexpr int kSpotlightTag = 103;
constexpr int kUpgradeTag = 3;
constexpr int kBagCountTag = 5;
constexpr int kBattlePointTag = 104;
constexpr int kChildZ = 2;
constexpr int kSpotlightZ = 3;

constexpr size_t kFramedPositions = 3;
constexpr size_t kPositions = 6;
constexpr float kPositionPitch = 108;
constexpr Vec2 kFirstPosition{96, 206};
// The unframed places are plain groups without a picture, so a tap is matched by its distance from
// their middle and not by their box.
constexpr float kPositionReach = 50;
constexpr Rect kSkillView{72, 36, 460, 96};
constexpr float kSkillPitch = 96;
constexpr float kConfirmButtonY = -40;
// The lesson's spotlights, from the middle of the popup: the first two places.
constexpr Vec2 kFirstPositionSpot{-70, 50};
constexpr Vec2 kSecondPositionSpot{40, 50};
constexpr ui::Style kUpgradeCaption = ui::onPicture(16);
} // namespace

bool PartyInfoPopup::init() {
    if (!CommonPopup::init()) return false;
    // Clears the step of an earlier lesson; otherwise heroChosen would go on with it after an
    // ordinary choice.
    GameData::getInstance()->partyPopupReturn = 0;
    addWindow("popup_partyset.png", Text::PartyTitle);
    const float middle = frameSize().width / 2;
    // Kept because finishLesson passes this button to menuButtonClicked as if it had been pressed.
    confirmButton =
        addMenuButton("button_gacha01.png", DungeonPopupCode::PartyConfirmed, {middle, kConfirmButtonY},
                      Text::ConfirmParty, ui::brown(20).outlined(Colors::Blush));
    addPartyBox();
    skillScroll = addList(mainPopup, kSkillView, {}, ScrollDirection::Horizontal);
    addTooltip(mainPopup, ui::at(middle, 230).z(kChildZ),
               [this](ShortInfoPopup& tooltip, Vec2 location) { return explainSkill(tooltip, location); });
    return true;
}

// Lays out the fixed parts and leaves the labels and places empty until setDungeon. It appends to
// `positions`, so it may run only once.
void PartyInfoPopup::addPartyBox() {
    partyBox = ui::addSprite(mainPopup, "box_partyset.png",
                             ui::at(frameSize().width / 2, frameSize().height - 64).anchor(Anchor::Top));
    ui::addLabel(partyBox, Text::BattlePoint, ui::caption(18).fit(112), ui::at(32, 146).anchor(Anchor::Left));
    battlePointLabel = ui::addLabel(partyBox, "", ui::onPicture(18).fit(76),
                                    ui::at(230, 146).anchor(Anchor::Right).tag(kBattlePointTag));
    ui::addLabel(partyBox, "HQ", ui::caption(18), ui::at(256, 146).anchor(Anchor::Left));
    ui::addSprite(partyBox, "icon_partyset_bag.png", {472, 202});
    upgradeButton = ui::addSprite(partyBox, "button_inven_upgrade.png", ui::at(472, 148).tag(kUpgradeTag));
    ui::addLabel(upgradeButton, "upgrade", kUpgradeCaption, {60, 21});
    bagLabel = ui::addLabel(partyBox, "", ui::text(16, Colors::Blush).bold(),
                            ui::at(505, 240).anchor(Anchor::Right).tag(kBagCountTag));

    for (size_t i = 0; i < kPositions; ++i) {
        // The places stand at x 96, 204, 312 and so on, up to 636 for the sixth.
        const Vec2 spot = kFirstPosition + Vec2{kPositionPitch * static_cast<float>(i), 0};
        // The framed places are tagged 0 to 2, the others 6 to 8.
        const int tag = static_cast<int>(i < kFramedPositions ? i : i + kFramedPositions);
        positions.push_back(i < kFramedPositions
                                ? ui::addSprite(partyBox, "icon_normal.png", ui::at(spot).tag(tag))
                                : ui::addGroup(partyBox, ui::at(spot).tag(tag)));
    }
}

// The slot must not be 0: banHero uses that number for a hero without a party, so members() would
// gather those heroes instead.
void PartyInfoPopup::setDungeon(int slot) {
    dungeonNum = slot;
    setInvenString();
    refresh();
}

// The members

std::vector<const gmHeroData*> PartyInfoPopup::members() const {
    std::vector<const gmHeroData*> found;
    // Takes the first six matches in the order of the hero list, and this order decides who stands
    // in which place. The pointers lead into GameData's own heroes, so callers fetch them anew and
    // don't keep them past a removal.
    for (const gmHeroData& hero : GameData::getInstance()->heroes)
        if (hero.partyTmp == dungeonNum && found.size() < kPositions) found.push_back(&hero);
    return found;
}

// setPanel has to come before setSkill, because it collects the skills that setSkill draws.
void PartyInfoPopup::refresh() {
    setPanel();
    setSkill();
    setBattlePoint();
}

void PartyInfoPopup::setPanel() {
    partySkills.clear();
    const std::vector<const gmHeroData*> party = members();
    for (size_t i = 0; i < kPositions; ++i) {
        Node* position = positions[i];
        // Clears the old cell or plus sign, which would otherwise stay beneath the new one.
        position->removeAllChildren();
        if (i < party.size()) {
            // A hero whose record is gone shows only its icon and brings no skills.
            const bool known = catalog::hero(party[i]->heroId).exists();
            expeditionUi::addHeroCell(position, *party[i], ui::centerOf(position), !known);
            if (known) addPartySkills(partySkills, party[i]->heroId);
        } else if (i < kFramedPositions) {
            // The plus sign invites a tap, so it appears in empty framed places only; an empty
            // unframed place shows nothing.
            ui::addSprite(position, "icon_partyset_add.png", ui::centerOf(position));
        }
    }
}

void PartyInfoPopup::setSkill() {
    // The strip grows with the skills: three make it 288 wide, with icons at x 50, 146 and 242.
    Node* strip =
        skillScroll->resetContent({kSkillPitch * static_cast<float>(partySkills.size()), kSkillView.height});
    Vec2 spot{50, 48};
    for (const partySkill& skill : partySkills) {
        // The tag carries the skill's id, by which explainSkill finds the skill under a touch.
        Sprite* icon = ui::add(strip, GameUtil::getGameIcon(skill.passiveId, true),
                               ui::at(spot).scale(0.9f).tag(skill.passiveId));
        ui::addLabel(icon, formatText("LV.%d", skill.level), ui::onPicture(20),
                     ui::at(icon->getWidth() / 2, 15).z(1));
        spot.x += kSkillPitch;
    }
}

void PartyInfoPopup::setBattlePoint() {
    int sum = 0;
    for (const gmHeroData* member : members())
        sum += GameData::getInstance()->getBattlePoint(member->seq);
    battlePointLabel->setString(std::to_string(sum));
}

// Returns false where no icon lies under the touch or its tag matches no current skill, and then
// leaves the tooltip as it was.
bool PartyInfoPopup::explainSkill(ShortInfoPopup& tooltip, Vec2 location) const {
    const Node* icon = skillScroll->rowAt(location);
    const partySkill* skill = icon ? findPartySkill(partySkills, icon->getTag()) : nullptr;
    if (!skill) return false;
    tooltip.setContents(skill->passiveId);
    tooltip.skillOption(skill->passiveId, skill->level);
    return true;
}

void PartyInfoPopup::onTouchEnded(const Touch& touch) {
    CommonPopup::onTouchEnded(touch);
    // A touch on the skill list belongs to the list and must not open anything else.
    if (!skillScroll->touchedOutside) return;

    const Vec2 point = partyBox->convertToNodeSpace(touch.location);
    const std::vector<const gmHeroData*> party = members();
    // Only occupied unframed places are tried. members() returns six heroes at most, so the index
    // stays within `positions`.
    for (size_t i = kFramedPositions; i < party.size(); ++i)
        if (positions[i]->getPosition().distance(point) <= kPositionReach)
            return openHeroPanel(party[i]->seq);

    for (size_t i = 0; i < kFramedPositions; ++i) {
        if (!positions[i]->getBoundingBox().containsPoint(point)) continue;
        if (i < party.size()) return openHeroPanel(party[i]->seq);
        const float y = mainPopup->convertToNodeSpace(touch.location).y;
        // Places the picker away from the finger, by the tap's height in the popup. In a window
        // 960 high the limit is 380: a tap at 500 puts the picker at 260, and one at 300 puts it
        // at 420.
        openPicker(y > winSize().height / 2 - 100 ? y - 240 : y + 120);
        return;
    }
    if (upgradeButton->getBoundingBox().containsPoint(point)) offerBagUpgrade();
}

// Hands the picker the slot that its choice will be written to. Touches stay off until an answer
// arrives, so each way out of the picker has to lead to a callback that turns them on or continues
// the lesson.
PartySettingHero* PartyInfoPopup::openPicker(float y) {
    auto* picker = ui::open<PartySettingHero>(this, this, kChildZ);
    picker->dungeonNum = dungeonNum;
    picker->mainPopup->setPosition(winSize().width / 2, y);
    setTouchEnabled(false);
    return picker;
}

void PartyInfoPopup::openHeroPanel(int heroSeq) {
    // The panel's callback brings only a code and the panel, so the hero is remembered here.
    shownHeroSeq = heroSeq;
    auto* panel = ui::add(this, create<GameTop_Hero>(), ui::Place().z(kChildZ));
    panel->delegate = this;
    panel->setSelectedHero(heroSeq);
    panel->setBasePosition(winSize().center() + Vec2{0, -100});
    panel->showLayer(false, 0);
    panel->showBackLayer();
    panel->addSelectButton(kTakeOut);
    setTouchEnabled(false);
}

void PartyInfoPopup::GameTopCallback(int code, Node* panel) {
    // Other codes leave the panel open and this popup's touches off.
    if (code != HeroPanelCode::Closed && code != kTakeOut && code != HeroPanelCode::Fired) return;
    panel->removeFromParent();
    // Taking out and firing both empty the place. Taking out changes only the draft, which closing
    // can still undo, while firing removes the hero at once.
    if (code != HeroPanelCode::Closed) banHero(shownHeroSeq);
    if (code == HeroPanelCode::Fired) GameData::getInstance()->removeHero(shownHeroSeq);
    refresh();
    setTouchEnabled(true);
}

void PartyInfoPopup::banHero(int seq) {
    if (gmHeroData* hero = GameData::getInstance()->getHero(seq)) hero->partyTmp = 0;
}

void PartyInfoPopup::menuButtonClicked(MenuItem* item) {
    // Once the popup has left its parent, a further press does nothing.
    if (!getParent()) return;
    // The screen hears of the button first, and of a changed party only once the popup is gone.
    const int tag = item->getTag();
    report(tag);
    if (tag != kCloseTag && tag != DungeonPopupCode::PartyConfirmed) return;
    expeditionDialog::leave(*this);
    setHeroParty(tag == DungeonPopupCode::PartyConfirmed);
}

// Goes through all heroes, not just this slot's. For a hero with `party` 2 and `partyTmp` 0,
// confirming stores 0 and saves; closing sets `partyTmp` back to 2, after which the two agree and
// nothing is saved.
void PartyInfoPopup::setHeroParty(bool confirm) {
    bool changed = false;
    for (gmHeroData& hero : GameData::getInstance()->heroes) {
        if (!confirm) hero.partyTmp = hero.party;
        if (hero.party == hero.partyTmp) continue;
        hero.party = hero.partyTmp;
        UserDatabase::getInstance()->saveHeroData(hero.seq);
        changed = true;
    }
    // Sent once, however many heroes have changed.
    if (changed) report(DungeonPopupCode::PartyChanged, dungeonNum);
}

void PartyInfoPopup::popupCallback(int code, int) {
    switch (code) {
    case PopupCallbackCode::Closed: playSound(Sound::PopupClose); return setTouchEnabled(true);
    // kTakeOut is 100 as well, but the two can't be confused, since that code arrives through
    // GameTopCallback.
    case PartySettingHero::kHeroChosen: return heroChosen();
    // Touches come back even when the purchase fails.
    case DungeonPopupCode::BagEnlarged: upgradeBag(); return setTouchEnabled(true);
    case FirstPosition:
    case SecondPosition: return openLessonPicker(code);
    case ConfirmParty: return finishLesson();
    }
}

// Shows the new draft first, then moves the lesson on: from the first place to the second, and
// from there to the confirm button. Outside the lesson it only gives touches back.
void PartyInfoPopup::heroChosen() {
    refresh();
    switch (GameData::getInstance()->partyPopupReturn) {
    case FirstPosition: return pointAt(mainPopup->getPosition() + kSecondPositionSpot, SecondPosition);
    case SecondPosition:
        // kConfirmButtonY is negative, so the spot lies below the popup: with a height of 400 it
        // is 240 under the middle, 40 past the lower edge.
        return pointAt(mainPopup->getPosition() - Vec2{0, mainPopup->getHeight() / 2 - kConfirmButtonY},
                       ConfirmParty);
    default: return setTouchEnabled(true);
    }
}

// The bag

void PartyInfoPopup::setInvenString() {
    const gmDungeonData* record = GameData::getInstance()->getDungeonData(dungeonNum);
    // Without a record the bag label keeps its text.
    if (!record) return;
    bagLabel->setString(formatText("%d/%d", record->itemCnt, record->bagCapacity()));
    if (record->invenLevel >= kMaxBagLevel) setButtonLabelMax();
}

void PartyInfoPopup::setButtonLabelMax() {
    upgradeButton->removeAllChildren();
    ui::addLabel(upgradeButton, "MAX", kUpgradeCaption, {57, 21});
}

void PartyInfoPopup::offerBagUpgrade() {
    const gmDungeonData* record = GameData::getInstance()->getDungeonData(dungeonNum);
    if (!record || record->invenLevel >= kMaxBagLevel) return;
    // A copy, raised by one level, gives the capacity to advertise without touching the real
    // record before payment.
    gmDungeonData enlarged = *record;
    ++enlarged.invenLevel;
    const ui::Price price{MoneyType::Gem, bagUpgradePrice(record->invenLevel)};

    InfomationPopup* dialog = ui::openDialog({this, kChildZ}, dungeonNum);
    ui::addLabel(dialog->mainPopup, Text::EnlargeBag, ui::caption(24).fit(440), {257, 240});
    ui::addLabel(dialog->mainPopup, formatText("%d >> %d", record->bagCapacity(), enlarged.bagCapacity()),
                 ui::caption(24), {257, 190});
    expeditionDialog::addPriceLine(dialog, price.money, price.amount);
    // The purchase itself happens later, when this code reaches popupCallback and upgradeBag runs.
    expeditionDialog::addBuyButton(dialog, price.money, price.amount, DungeonPopupCode::BagEnlarged,
                                   Text::CannotAfford);
    setTouchEnabled(false);
}

// Relies on offerBagUpgrade for the level limit. The price is worked out again from the level not
// yet raised, so it equals the one offered.
void PartyInfoPopup::upgradeBag() {
    gmDungeonData* record = GameData::getInstance()->getDungeonData(dungeonNum);
    // Without a record nothing is spent, and without enough gems the level stays as it is.
    if (!record ||
        !UserInventory::getInstance()->spendMoney(MoneyType::Gem, bagUpgradePrice(record->invenLevel)))
        return;
    SoundManager::getInstance()->playEffectCoin();
    ++record->invenLevel;
    UserDatabase::getInstance()->saveDungeonData(dungeonNum);
    setInvenString();
    report(DungeonPopupCode::BagEnlarged, dungeonNum);
}

// The tutorial

void PartyInfoPopup::checkTutorial() {
    if (GameData::getInstance()->getTutoStep() != TutorialStep::FormParty) return;
    // Leaves the spotlight as the only thing to tap.
    setTouchEnabled(false);
    pointAt(mainPopup->getPosition() + kFirstPositionSpot, FirstPosition);
}

void PartyInfoPopup::pointAt(Vec2 target, int code) {
    // Removes the previous spotlight, so that only one is up at a time.
    removeChildByTag(kSpotlightTag);
    ui::spotlight({this, kSpotlightZ}, target, kSpotlightTag, code);
}

void PartyInfoPopup::openLessonPicker(int code) {
    removeChildByTag(kSpotlightTag);
    // The picker reports the same code for either place, so heroChosen needs this to know which
    // step has just ended.
    GameData::getInstance()->partyPopupReturn = code;
    openPicker(mainPopup->getBoundingBox().y - 50)->checkTutorial();
}

void PartyInfoPopup::finishLesson() {
    GameUtil::sendTrackAnalyticsEvent(FunnelEvent::BringBag);
    // Stored before the press, so the screen already finds the new step when it hears of the
    // confirmed party.
    GameData::getInstance()->storeUserDataInt(UserDataKey::TutoStep, TutorialStep::CollectLoot);
    menuButtonClicked(confirmButton);
}
