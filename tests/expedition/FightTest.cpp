/*
 * Sets single heroes and monsters against each other and checks hits, targets, skills, pushes,
 * healing and recovery. The fixture gives all fighters the same hit points, attack and no defence,
 * so a wound of 57 means exactly one plain hit. Both sides share the fixture's two lists of
 * fighters and one list of party skills. Figures do not act by themselves: a test picks the
 * target, starts the attack and lets time pass, and random results are fixed by scripted draws.
 */
#include "expedition/ExpeditionTest.h"
#include "expedition/Heroes.h"
#include "expedition/Monsters.h"
#include "expedition/Projectiles.h"
#include "support/ScriptedDraws.h"
#include "support/StepRecorder.h"

namespace {

constexpr int kFullHp = 100'000;
constexpr int kPlainMonster = 10110001;
constexpr int kBow = 8;
constexpr int kShotgun = 14;

/// Fighters without defence who stand still until a test lets them go.
class Fight : public ExpeditionTest {
protected:
    // The hero needs a record in the save before setHero can use its number, so hire() runs first.
    // enlist() comes last because it replaces the values that setHero worked out.
    Heroes* addHero(float x, int weaponKind = 1) {
        auto* hero = add<Heroes>();
        hero->setHero(kPlainHero, 1, hire(1, 10, weaponOfKind(weaponKind)));
        enlist(hero, x, heroes, monsters);
        return hero;
    }

    Monsters* addMonster(float x, int type = kPlainMonster) {
        auto* monster = add<Monsters>();
        monster->setMonster(type, 1, 1);
        enlist(monster, x, monsters, heroes);
        return monster;
    }

    // The figure gets pointers to the lists, not copies, so it also sees fighters who join later.
    // Its update is stopped here; a test that needs movement or recovery must schedule it again.
    void enlist(Creature* figure, float x, std::vector<Creature*>& own, std::vector<Creature*>& other) {
        figure->setPosition(x, 22);
        figure->hp = figure->maxHp = kFullHp;
        figure->atk = 57;
        figure->def = 0;
        figure->joinBattle(&own, &other, &skills);
        figure->unscheduleUpdate();
        own.push_back(figure);
    }

    // The target must be chosen before the attack begins, since the stopped update will not look
    // for one. Two seconds leave time for the swing and for a shot to land.
    static void attackOnce(Creature* attacker) {
        attacker->checkTarget();
        attacker->setState(CreatureState::Attacking);
        hands::wait(2);
    }

    // Counts from the hit points given by enlist(), so it means nothing for a figure whose full
    // value was changed.
    static int wounds(const Creature* figure) { return kFullHp - figure->hp; }

    // The lists hold plain pointers and own nothing. A figure that is removed must leave its list
    // first, or the other side would aim at a dead address.
    std::vector<Creature*> heroes;
    std::vector<Creature*> monsters;
    std::vector<partySkill> skills;
};

TEST_F(Fight, EveryWeaponKindHitsOnceAndComesToRest) {
    Monsters* dummy = addMonster(400);
    for (int kind = 1; kind <= 14; ++kind) {
        Heroes* hero = addHero(200, kind);
        attackOnce(hero);
        // The dummy is not healed between kinds, so the sum shows misses and double hits alike:
        // after the third kind it must be 171.
        EXPECT_EQ(wounds(dummy), 57 * kind) << kind;
        EXPECT_EQ(hero->state, CreatureState::Idle) << kind;
    }
}

TEST_F(Fight, EveryMonsterButTheHarmlessOneHitsOnce) {
    Heroes* dummy = addHero(0);
    for (const catalog::Monster& type : catalog::monsters()) {
        dummy->hp = kFullHp;
        // A hit can push the dummy, so it is put back to keep the distance the same for each
        // monster.
        dummy->setPositionX(200);
        Monsters* monster = addMonster(400, type.id());
        attackOnce(monster);
        EXPECT_EQ(wounds(dummy), type.id() == 10110018 ? 0 : 57) << type.id();
        EXPECT_EQ(monster->state, CreatureState::Idle) << type.id();
        // Each monster is then killed in one blow, which checks that its death plays to the end
        // and keeps it from being a live fighter in the next round.
        monster->setHit(kFullHp, false, 0);
        EXPECT_TRUE(hands::waitUntil([&] { return monster->getRemove(); }, 3)) << type.id();
    }
}

TEST_F(Fight, ASplashReachesOnlyThoseWhoStandClose) {
    const Monsters* victim = addMonster(400);
    const Monsters* close = addMonster(449);
    const Monsters* far = addMonster(450);
    attackOnce(addHero(200, kShotgun));
    // The splash is a tenth of the hit, 57 / 10 = 5, and reaches less than 50 points: 49 is hit,
    // 50 is not.
    EXPECT_EQ(std::tuple(wounds(victim), wounds(close), wounds(far)), std::tuple(57, 5, 0));
}

TEST_F(Fight, AnArrowOutlivesItsArcherHarmlessly) {
    const Monsters* monster = addMonster(600);
    Heroes* archer = addHero(100, kBow);
    archer->checkTarget();
    archer->startAttack();
    ASSERT_EQ(hands::findPictures("object_arrow.png").size(), 1u);
    // The monster's side looks at this list too, so the archer leaves it before the figure is
    // destroyed. The arrow must then fly on without using its archer.
    heroes.clear();
    archer->removeFromParent();
    hands::wait(2);
    EXPECT_EQ(wounds(monster), 0);
    EXPECT_TRUE(hands::findPictures("object_arrow.png").empty());
}

TEST_F(Fight, OnlyTheArrowIsDrawnSmooth) {
    Heroes* archer = addHero(100, kBow);
    Monsters* shooter = addMonster(600, 10110006);
    // The casts give both elements one type, which the braced list needs.
    for (Creature* attacker : {static_cast<Creature*>(archer), static_cast<Creature*>(shooter)}) {
        attacker->checkTarget();
        attacker->setState(CreatureState::Attacking);
    }
    ASSERT_TRUE(hands::waitUntil([] { return !hands::findPictures("seed.png").empty(); }, 2));
    hands::wait(0.1f);
    const auto smooth = [](const char* picture) {
        return hands::findPictures(picture).at(0)->getTexture()->isSmooth();
    };
    EXPECT_TRUE(smooth("object_arrow.png"));
    EXPECT_FALSE(smooth("seed.png"));
}

TEST_F(Fight, AWeaponHandedOverInMidSwingDoesNotFreezeTheHero) {
    addMonster(400);
    Heroes* hero = addHero(300);
    hero->setState(CreatureState::Attacking);
    // The new weapon goes into the save record and reaches the figure through resetData(), while
    // the swing of the old one is still running. The attack must nevertheless end in Idle.
    game->getHero(hero->recordSeq)->weapon_id = weaponOfKind(kBow);
    hero->resetData();
    hands::wait(2);
    EXPECT_EQ(hero->state, CreatureState::Idle);
}

TEST_F(Fight, ChargedLightningStunsAllAfterElevenToThirteenAttacks) {
    skills = {{PassiveId::Lightning}};
    addMonster(400);
    const Monsters* bystander = addMonster(2000);
    Heroes* hero = addHero(300);
    hero->checkTarget();
    // The charge is 0 both before the first attack and after the skill goes off, so the loop
    // attacks once before it looks. The limit of 20 ends it if the skill never fires.
    int attacks = 0;
    do
        hero->startAttack();
    while (++attacks < 20 && skills[0].charge > 0);
    EXPECT_THAT(attacks, testing::AllOf(testing::Ge(11), testing::Le(13)));

    // The bystander stands 1700 points from the hero, so its stun shows that the lightning picks
    // its victims without regard to distance.
    ASSERT_TRUE(hands::waitUntil([&] { return bystander->stunned; }, 1));
    EXPECT_EQ(wounds(bystander), 57 * skills[0].value() / 100);
    hands::wait(1.6);
    EXPECT_FALSE(bystander->stunned);
}

// The draw is cut to thousandths and its remainder by 3 is added to 8: 0.5 gives 500, remainder 2,
// charge 10. The pair 0.667 and 0.6669 shows the cut, as 667 leaves 1 and 666 leaves 0.
TEST_F(Fight, AChargedSkillGainsEightPlusTheDrawsThousandthsModThree) {
    skills = {{PassiveId::Meteor}};
    addMonster(600);
    Heroes* archer = addHero(100, kBow); // an arrow draws nothing until it lands
    archer->checkTarget();
    const struct {
        double draw;
        int charge;
    } cases[] = {{0.0, 8}, {0.001, 9}, {0.417, 8}, {0.5, 10}, {0.667, 9}, {0.6669, 8}, {0.9999, 8}};
    for (const auto& step : cases) {
        // Charge adds up over attacks, so it is cleared to measure the gain of a single one.
        skills[0].charge = 0;
        StepRecorder rec;
        auto draws = ScriptedDraws::units({step.draw});
        archer->startAttack();
        EXPECT_EQ(skills[0].charge, step.charge) << step.draw;
        EXPECT_EQ(rec.lines(StepRecorder::Draw).size(), 1u) << step.draw;
    }
}

TEST_F(Fight, APushedHeroCriesOutByItsDrawsLastTwoDigits) {
    game->gameState = GameState::Dungeon;
    Heroes* hero = addHero(300);
    // Remainders by 100 below 50 give eff_hit3, the others eff_hit4: 149 leaves 49, 2,147,483,599
    // leaves 99. The value 1,073,741,824 is half of the 31-bit range but leaves 24, so scaling the
    // draw instead would pick the other sound.
    for (const auto& [draw, sound] : {std::pair{50, "sound eff_hit4.mp3"},
                                      {149, "sound eff_hit3.mp3"},
                                      {1'073'741'824, "sound eff_hit3.mp3"},
                                      {2'147'483'599, "sound eff_hit4.mp3"}}) {
        StepRecorder rec;
        ScriptedDraws draws{draw};
        hero->setHitBack(10);
        EXPECT_EQ(rec.lines(StepRecorder::Sound), (Lines{sound})) << draw;
    }
}

TEST_F(Fight, ThePartyHealFindsTheWorstHurtAndSkipsHeroesWithoutHitPoints) {
    Heroes* healer = addHero(100);
    Heroes* hollow = addHero(120);
    Heroes* hurt = addHero(140);
    // Zero of zero hit points is neither hurt nor a valid share, so this hero must not be chosen.
    // With the others at full health there is nobody to heal.
    hollow->hp = hollow->maxHp = 0;
    EXPECT_EQ(healer->getLowHpHero(), nullptr);

    healer->hp = kFullHp / 2;
    hurt->hp = 100;
    healer->startSkill(PassiveId::PartyHeal, 3);
    // Only the hero with the lowest hit points is healed; the healer, at half, gets nothing.
    EXPECT_EQ(hurt->hp, 100 + 3 * 57 * catalog::passive(PassiveId::PartyHeal).valueAt(3) / 100);
    EXPECT_EQ(healer->hp, kFullHp / 2);
}

// Distances are compared by their whole part. 100.4 and 100.2 are both 100, so the first target
// stays; 101.5 and 100.9 become 101 and 100, so the second wins although it is just 0.6 nearer.
TEST_F(Fight, ALaterTargetMustBeAWholePointNearer) {
    const struct {
        float first, second;
        bool secondWins;
    } cases[] = {{100.4f, 100.2f, false}, {100.4f, 99.9f, true}, {101.5f, 100.9f, true}};
    for (const auto& distances : cases) {
        monsters.clear();
        Heroes* hero = addHero(200);
        Monsters* first = addMonster(200 + distances.first);
        Monsters* second = addMonster(200 + distances.second);
        ASSERT_TRUE(hero->checkTarget());
        EXPECT_EQ(hero->target.get(), distances.secondWins ? second : first) << distances.second;
    }
}

TEST_F(Fight, AContestHeroGetsUpAgain) {
    Heroes* hero = addHero(100);
    hero->contestMode = true;
    // Recovery runs in the update that enlist() stopped, so it has to be scheduled again.
    hero->scheduleUpdate();
    hero->setHit(kFullHp, false, 0);
    hands::wait(2.5);
    EXPECT_EQ(hero->state, CreatureState::Down);
    // Hit points come back evenly over about five seconds: half are there after 2.5, with 2%
    // allowed for the size of the steps, and the hero is ready shortly after 5.
    EXPECT_NEAR(hero->hp, kFullHp / 2, kFullHp / 50);
    hands::wait(2.6);
    EXPECT_EQ(hero->state, CreatureState::Ready);
}

TEST_F(Fight, ASlimeShotHitsOneHalfOfTheScreen) {
    const Heroes* left = addHero(320);
    const Heroes* right = addHero(321);
    auto* shot = add<ActiveObject_Slimeattack>();
    shot->setTarget(&heroes);
    shot->setDamage(30);
    // The shot lands at x 120. The hero at 320 is hit 200 points away while the one at 321 is
    // spared, so the half of the screen decides and not the distance.
    shot->startMove(0, {320, 500}, {120, 0});
    hands::wait(3);
    EXPECT_EQ(std::pair(wounds(left), wounds(right)), std::pair(30, 0));
}

} // namespace
