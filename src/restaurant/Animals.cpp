/*
 * Builds the street's critters from a table with one row per kind, and sees them off when they are
 * caught. createOfKind picks the class, whose init passes its kind to initAs, and that takes the
 * figure, place and patrol from the row. A catch stops the patrol and plays a last animation,
 * whose end comes back through animationEnd and removes the critter.
 */
#include "restaurant/Animals.h"

#include "framework/Spines.h"
#include "restaurant/StreetLayout.h"
#include "state/GameData.h"
#include "state/GameRandom.h"

namespace {

struct Species {
    const char* skeleton;
    int ingredient;
    // 0 stands for no quest, and gainItem then counts nothing.
    int quest = 0; ///< The number of the quest that counts its catches.
    float scale = 1;
    float patrol = 0; ///< How far it goes to and fro, if it moves.
    float patrolSeconds = 0;
    bool flies = false;
    int opacity = 255;
};

/// By CritterKind.
constexpr Species kSpecies[] = {
    {"fruitbat", 10000137, 22, 1, 100, 1, true},
    {"greenonion", 10000138, 10},
    {"ghost", 10000139, 36, 0.8f, 300, 3, true, 192},
    {"pumpkin", 10000104},
    {"gosari", 10000140, 36},
    {"mmbat", 10000141, 41, 0.8f, 300, 3, true},
    {"icemint", 10000142, 41},
    {"honeyball", 10000110},
    {"barley", 10000152},
    {"chicken", 10000144, 0, 0.8f, 300, 6},
    {"strawberry", 10000143},
    {"watermelon", 10000153},
};

constexpr const char* kCaught = "animation2";
/// A critter patrols for hours, then stands still.
constexpr int kPatrolRounds = 10000;

template <class Kind>
Animals* makeAnimal() {
    return create<Kind>();
}

// Places a critter between 100 and the right-hand limit, which lies 100 further in for those that
// patrol. A unit() of 0 gives the limit and 1 gives 100. Flyers hang at 200 to 250, the others
// stand at 0.
Vec2 drawPlace(const Species& species) {
    const float right = kStreetWidth - (species.patrol > 0 ? 200 : 100);
    const float x = right - GameRandom::unit() * (right - 100);
    return {x, species.flies ? 250 - 50 * GameRandom::unit() : 0};
}

} // namespace

Animals* Animals::createOfKind(int kind) {
    using Maker = Animals* (*)();
    static constexpr Maker kMakers[] = {
        &makeAnimal<Animal_bat>,     &makeAnimal<Animal_greenOnion>, &makeAnimal<Animal_ghost>,
        &makeAnimal<Animal_pumpkin>, &makeAnimal<Animal_gosari>,     &makeAnimal<Animal_marshmello>,
        &makeAnimal<Animal_mint>,    &makeAnimal<Animal_honeyball>,  &makeAnimal<Animal_bori>,
        &makeAnimal<Animal_chicken>, &makeAnimal<Animal_strawberry>, &makeAnimal<Animal_watermelon>,
    };
    // Compares the lengths alone. The order has to be kept by hand, as both arrays are indexed by
    // the same kind.
    static_assert(std::size(kMakers) == std::size(kSpecies));
    return kind >= 0 && kind < std::ssize(kMakers) ? kMakers[kind]() : nullptr;
}

bool Animals::initAs(int ofKind) {
    if (!Node::init()) return false;
    kind = ofKind;
    const Species& species = kSpecies[kind];
    figure = Spines::createWithFile(species.skeleton, species.scale);
    figure->delegate = this;
    figure->skeleton->setOpacity(species.opacity);
    figure->startAnimation("animation1", true, true);
    addChild(figure);
    setPosition(drawPlace(species));
    if (species.patrol > 0) patrol(species.patrol, species.patrolSeconds);
    return true;
}

// A round goes right and then left by the same distance, so the critter ends where it began: the
// first row moves 100 out in 1 s and 100 back in another. The facing is set before each move.
void Animals::patrol(float distance, float seconds) {
    runAction(act::repeat(
        act::sequence(act::call([this] { setDirection(1); }), act::moveBy(seconds, {distance, 0}),
                      act::call([this] { setDirection(0); }), act::moveBy(seconds, {-distance, 0})),
        kPatrolRounds));
}

void Animals::setDirection(int facing) {
    direction = facing;
    // Mirrors the figure and leaves the node's own scale alone.
    figure->setScaleX(direction != 0 ? 1 : -1);
}

void Animals::gainItem() {
    // Ends the patrol, so the critter stays in place during its last animation.
    stopAllActions();
    figure->startAnimation(kCaught, false, true);
    if (const int quest = kSpecies[kind].quest) GameData::getInstance()->countQuest({ObjectId::quest(quest)});
}

void Animals::animationEnd(const char* name) {
    // Compares the text, not the pointers. An end reported for another animation, such as the
    // looping one, leaves the critter in the street.
    if (std::string_view(name) == kCaught) removeFromParent();
}

int Animals::ingredient() const {
    return kSpecies[kind].ingredient;
}
