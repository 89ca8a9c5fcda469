/*
 * Stages the fight in the arena and turns what the boss drops into entries for the drop board.
 * init builds the backdrop, the boss and the heroes, who stand idle until setAttack starts them.
 * Heroes and boss work on lists that this layer owns and lends by pointer, so a change to a list
 * reaches them all. Each drop flies off one side of the screen and joins that side's queue when
 * the flight ends.
 */
#include "contest/ContestTopLayer.h"

#include "contest/ContestParty.h"
#include "contest/Contest_Slime.h"
#include "expedition/Heroes.h"
#include "framework/Icons.h"
#include "state/GameData.h"
#include "state/GameRandom.h"

namespace {

// From back to front: the floor covers the feet of the heroes and the boss.
enum Z { ZBackdrop, ZBoss, ZBalconies, ZHeroes, ZFloor };

constexpr float kFloorY = 20;
constexpr float kBalconyY = 171;
/// From the middle of the screen.
constexpr Vec2 kSlots[contest::kMaxPartySize] = {
    {-160, kFloorY},   {160, kFloorY},   {-260, kFloorY},   {260, kFloorY},
    {-200, kBalconyY}, {200, kBalconyY}, {-290, kBalconyY}, {290, kBalconyY},
};
constexpr float kHeroScale = 0.8f;
/// So that the heroes do not all strike at once.
constexpr float kLongestHeadStart = 0.7f;

ui::Place fromMiddle(float x, float y) {
    return {winSize().width / 2 + x, y};
}

} // namespace

bool ContestTopLayer::init() {
    if (!CommonLayer::init()) return false;
    content = ui::addGroup(this, ui::Place().z(3));
    // What the match's end plays: the result, the grade and the prize box.
    setPicturesAhead({"popup_ct_result.png", "eff_ui_ct_result_grade.page.png", "eff_ui_boxopen.page.png"});
    drawTopLayer();
    setMonter();
    initHero();
    return true;
}

void ContestTopLayer::drawTopLayer() {
    ui::addSprite(content, "bg_ct_01.png", fromMiddle(0, kFloorY).anchor(Anchor::Bottom).z(ZBackdrop));
    // Its top edge at y 28 lies 8 points above the line the figures stand on.
    ui::addSprite(content, "floor_ct.png", fromMiddle(0, 28).anchor(Anchor::Top).z(ZFloor));
    // The picture is anchored at its left edge, so the scale of -1 makes the left balcony extend
    // outwards as a mirror image.
    for (const float side : {-1.f, 1.f})
        ui::addSprite(content, "floor_ct_hero.png",
                      fromMiddle(172 * side, kFloorY).anchor(Anchor::BottomLeft).z(ZBalconies))
            ->setScaleX(side);
}

void ContestTopLayer::setMonter() {
    boss = ui::add(content, create<Contest_Slime>(), fromMiddle(0, kFloorY).z(ZBoss));
    boss->delegate = this;
    boss->setSlimeType(GameData::getInstance()->contestSlimeType);
    // Filled only here, while setAttack(false) empties it: a stopped fight has no target to resume
    // with.
    bossList = {boss};
}

void ContestTopLayer::initHero() {
    GameData* data = GameData::getInstance();
    skills = contest::pooledSkills(data->contestPartySeqs);
    for (const int seq : data->contestPartySeqs) {
        const gmHeroData* record = data->getHero(seq);
        // Slots go by the heroes placed, not by party position, so an unknown hero leaves no gap:
        // if the second of three is missing, the third stands at x 160. Heroes beyond the eight
        // slots are left out.
        if (!record || heroes.size() == std::size(kSlots)) continue;
        const Vec2 slot = kSlots[heroes.size()];
        auto* hero = ui::add(content, create<Heroes>(), fromMiddle(slot.x, slot.y).z(ZHeroes));
        hero->setHero(record->heroId, kHeroScale, seq);
        hero->start_idle();
        hero->setHpBar(HpBarType::Hero);
        hero->contestMode = true;
        // Heroes on the right half turn towards the boss in the middle.
        if (slot.x > 0) hero->setDirection(Facing::Left);
        heroes.push_back(hero);
    }
}

void ContestTopLayer::setAttack(bool on) {
    // Emptied before the heroes go idle, so they find no target. The boss itself stays on show,
    // and getBossLevel still works.
    if (!on) bossList.clear();
    for (Creature* hero : heroes) {
        if (!on) {
            hero->setState(CreatureState::Idle);
            hero->targets = &bossList;
            continue;
        }
        // Pointers to members of this layer: the lists have to stay in place as long as the heroes
        // use them.
        hero->joinBattle(&heroes, &bossList, &skills);
        hero->checkPassive();
        hero->checkTarget();
        hero->attackTimer = GameRandom::unit() * kLongestHeadStart;
        hero->setState(CreatureState::Ready);
    }
    if (on) boss->targets = &heroes;
    boss->attacking = on;
}

int ContestTopLayer::getBossLevel() const {
    return boss->getLevel();
}

void ContestTopLayer::ContestBossCallback(int kind, int level) {
    // Flips on each drop, so the two sides take turns.
    const bool right = lastDropWentRight = !lastDropWentRight;
    // The item only chooses the icon; the queue gets the kind and the level.
    const int item = contest::randomDropItem(kind);
    const Vec2 start = boss->getPosition() + Vec2{0, 200 + GameRandom::percent()};
    Sprite* icon = ui::addIcon(content, item, ui::at(start).scale(0.5f).z(ZHeroes));
    icon->setOpacity(196);
    // The flight ends 100 points beyond the screen's edge. The entry is queued only then, 0.8
    // seconds after the drop, so the lambda holds copies of its values.
    icon->runAction(act::sequence(act::jumpTo(0.8f, {right ? winSize().width + 100 : -100, 0}, 200, 1),
                                  act::call([=, this] { dropCallback(kind, level, right); }),
                                  act::removeSelf()));
}

void ContestTopLayer::dropCallback(int kind, int level, bool right) {
    (right ? queues.right : queues.left).push_back({kind, level});
}
