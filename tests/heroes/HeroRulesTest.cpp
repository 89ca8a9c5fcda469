/*
 * Checks what upgrades, job changes, totems, sales, contracts and combinations do to a player's
 * heroes and purse, mostly by calling the rules without a screen. The fixture signs in and adds
 * two heroes: the first, which the tests call 1, is out with party 1, and the second, kept as
 * `seq`, is the one worked on. Results are read from the running state or, after `restart()`, from
 * what was stored. Where the order of payment, sound and saving matters, a StepRecorder lists the
 * steps and the test compares the whole sequence.
 */
#include "heroes/EnhanceRules.h"
#include "heroes/GameTop_Hero.h"
#include "heroes/JobRules.h"
#include "heroes/RecruitRules.h"
#include "heroes/SaleRules.h"
#include "heroes/TotemRules.h"
#include "state/StateTest.h"
#include "support/StepRecorder.h"

namespace {

using enum EnhanceKind;

constexpr int kOneStarHero = 10050002;
constexpr int kOtherHero = 10050001;
constexpr int kKnife = 10020002; // Has one successor.
constexpr int kLastWeapon = 10020016;
constexpr int kHeroTotem = 10170003; // Three stars.
constexpr int kChefTotem = 10170026;
constexpr int kEgg = 10000102;

class HeroRulesTest : public StateTest {
protected:
    HeroRulesTest() {
        signIn();
        // This hero has to be added first, because the tests address it by the number 1. Being in
        // a party, it can't be sold.
        data->getHero(data->addHeroById(kOtherHero))->party = 1;
        seq = data->addHeroById(kOneStarHero);
    }

    // Looks the hero up on every call, so the result is still right after `restart()` or after
    // another hero was added. Don't keep the reference across either.
    gmHeroData& hero() { return *data->getHero(seq); }
    int64_t money(MoneyType type) const { return inventory->getUserMoney(type); }
    // There is only a way to add money, so the difference is added: from 10 gems to 49 it adds 39,
    // and a lower target adds a negative amount.
    void setMoney(MoneyType type, int64_t amount) { inventory->addMoney(type, amount - money(type)); }
    int wearerOf(int totem) { return inventory->getInvenTotem(totem)->heroSeq; }

    int seq = 0;
};

TEST_F(HeroRulesTest, TheTenButtonReachesTheNextTenOrTheCap) {
    // Each row pins a stop. Level 1 needs 9 steps to reach 10, while gear counts from 0 and needs
    // 10. Level 998 gets one step, because the cap of 999 comes before the next ten, and attack
    // training at 95 gets four, up to 99. The last weapon at 9 gets none, since it has nothing to
    // evolve into.
    const struct {
        EnhanceKind kind;
        gmHeroData hero;
        int steps;
        int64_t price;
    } cases[] = {
        {Level, {.lv = 1}, 9, 6178},
        {Level, {.lv = 999}, 0, 0},
        {Level, {.lv = 998}, 1, 157'729'635},
        {Weapon, {.weapon_id = ObjectId::StarterWeapon}, 10, 324},
        {Weapon, {.weapon_id = kLastWeapon, .weapon_lv = 9}, 0, 0},
        {Armor, {.armor_id = ObjectId::StarterArmor}, 10, 324},
        {AttackTraining, {.str_lv = 95}, 4, 3900},
        {HpTraining, {.hp_lv = 99}, 0, 0},
    };
    for (const auto& [kind, record, steps, price] : cases) {
        SCOPED_TRACE(price);
        EXPECT_EQ(enhanceRules::stepsToNextTen(record, kind), steps);
        EXPECT_EQ(enhanceRules::getPrice(record, kind, steps), price);
        // Capped and "no steps left" must mean the same thing, and no steps cost nothing.
        EXPECT_EQ(enhanceRules::isCapped(record, kind), steps == 0);
    }
}

TEST_F(HeroRulesTest, GearEvolvesAtTheOldPriceAndEveryStepCountsForTheMission) {
    setMoney(MoneyType::Gold, 10'000);
    hero().weapon_id = kKnife;
    // One step leads to 7, and three more reach 10, where the weapon turns into its successor at
    // level 0.
    hero().weapon_lv = 6;
    ASSERT_TRUE(enhanceRules::buy(seq, Weapon, 1));
    // The price is worked out before the purchase, while the hero still has the old weapon.
    // Afterwards the same call would price the successor.
    const int64_t left = gold() - enhanceRules::getPrice(hero(), Weapon, 3);
    // The knife has a single successor, so nothing has to be chosen although these steps evolve
    // it.
    EXPECT_FALSE(enhanceRules::needsWeaponChoice(hero(), Weapon, 3));
    ASSERT_TRUE(enhanceRules::buy(seq, Weapon, 3));
    EXPECT_EQ(gold(), left);
    // One step and then three: the mission counts steps, not purchases.
    EXPECT_EQ(data->getAchievementValue(AchievementIndex::DailyWeaponUpgrade), 4);
    ASSERT_TRUE(enhanceRules::buy(seq, Armor, 10));

    restart();
    EXPECT_EQ(hero().weapon_id, catalog::weapon(kKnife).next1());
    EXPECT_EQ(hero().armor_id, catalog::armor(ObjectId::StarterArmor).next());
    // Both pieces have just evolved, so both levels are back at 0.
    EXPECT_EQ(hero().weapon_lv + hero().armor_lv, 0);
}

TEST_F(HeroRulesTest, EachUpgradeSavesInItsOwnOrder) {
    setMoney(MoneyType::Gold, 100'000);
    // Only the beginnings of the recorded lines are compared, up to the end of the path.
    const std::string av = "set user/uid/av", saved = "set hero/uid/" + std::to_string(seq);
    const struct {
        EnhanceKind kind;
        int weapon;
        int chosen;
        Lines steps;
    } cases[] = {
        {Level, kKnife, 0, {"money", "paid", av, saved}},
        {Weapon, kKnife, 0, {av, "money", "paid", saved}},
        {Armor, kKnife, 0, {"money", "paid", av, saved}},
        // The chosen successor is saved before it is paid for.
        {Weapon, 10020022, 10020029, {saved, "money", "paid", av}},
    };
    for (const auto& [kind, weapon, chosen, expected] : cases) {
        hero().weapon_id = weapon;
        // A row with a chosen successor starts at 9, so that its single step is the one that
        // evolves the weapon.
        hero().weapon_lv = chosen ? 9 : 0;
        // Brings the mission back to the same count for every row. The recorder is made after
        // this, so the setup is not among its lines.
        data->setAchievementValue(AchievementIndex::DailyWeaponUpgrade, 0);
        StepRecorder rec;
        // The callback adds its own line to the record, which shows where the payment sound falls
        // between the money and the writes.
        ASSERT_TRUE(enhanceRules::buy(seq, kind, 1, chosen, [&] { rec.note(StepRecorder::Sound, "paid"); }));
        Lines steps; // Without the values, and without the money's own record.
        // A line that starts with "set" is cut at the second space, which keeps its path; any
        // other is cut at the first. "paid" has no space and stays whole.
        for (const std::string& line :
             rec.lines({StepRecorder::Write, StepRecorder::Money, StepRecorder::Sound}))
            if (!line.starts_with("set money"))
                steps.push_back(line.substr(0, line.find(' ', line.starts_with("set") ? 4 : 0)));
        EXPECT_EQ(steps, expected) << static_cast<int>(kind);
    }
}

TEST_F(HeroRulesTest, ANewJobRingsBeforeItIsSaved) {
    setMoney(MoneyType::Gem, 100);
    StepRecorder rec;
    ASSERT_TRUE(jobRules::change(seq, 10020021, [&] { rec.note(StepRecorder::Sound, "paid"); }));
    Lines steps;
    // Shortened as in the test above, but here the write of the money is kept, so its place before
    // the sound is checked as well.
    for (const std::string& line : rec.lines({StepRecorder::Write, StepRecorder::Money, StepRecorder::Sound}))
        steps.push_back(line.substr(0, line.find(' ', line.starts_with("set") ? 4 : 0)));
    EXPECT_EQ(steps, (Lines{"money", "set money/uid/gm", "paid", "set hero/uid/" + std::to_string(seq)}));
    EXPECT_EQ(hero().weapon_id, 10020021);
}

TEST_F(HeroRulesTest, NothingIsBoughtWithoutTheMoneyOrPastTheCap) {
    setMoney(MoneyType::Gold, 9);
    // A job change costs 50 gems, so 49 is just too little.
    setMoney(MoneyType::Gem, 49);
    EXPECT_FALSE(enhanceRules::buy(seq, Level, 1));
    EXPECT_FALSE(enhanceRules::buy(seq, AttackTraining, 3));
    EXPECT_FALSE(jobRules::change(seq, kKnife));
    // The sum of both purses shows that no refused purchase took a part of its price.
    EXPECT_EQ(gold() + money(MoneyType::Gem), 9 + 49);
    EXPECT_EQ(hero().weapon_id, ObjectId::StarterWeapon);

    // Now there is money enough, so the refusal can only come from the cap: 98 and two steps would
    // pass 99. The purchase is refused as a whole, not shortened to the one step that fits.
    setMoney(MoneyType::Gem, 5000);
    hero().str_lv = 98;
    EXPECT_FALSE(enhanceRules::buy(seq, AttackTraining, 2));
}

TEST_F(HeroRulesTest, TheTreeAgreesWithTheWeaponData) {
    for (catalog::Weapon weapon : catalog::weapons()) {
        // Tiers count from 0 and grades from 1, so a successor has the tier that equals the grade
        // of its predecessor. A missing successor is 0 and has no tier.
        EXPECT_EQ(jobRules::tierOf(weapon.id()), weapon.grade() - 1) << weapon.id();
        for (int next : {weapon.next1(), weapon.next2()})
            EXPECT_EQ(jobRules::tierOf(next), next ? weapon.grade() : jobRules::kNoTier) << weapon.id();
    }
}

TEST_F(HeroRulesTest, ATotemNeedsAFreeSlot) {
    // A new hero has three slots, so the fourth totem is refused until a slot is added.
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(totemRules::equip(inventory->addTotem(kHeroTotem), seq));
    const int fourth = inventory->addTotem(kHeroTotem);
    EXPECT_FALSE(totemRules::equip(fourth, seq));
    EXPECT_FALSE(totemRules::equip(fourth, 99));

    const int twin = data->addHeroById(kOneStarHero);
    data->getHero(twin)->lock = true;
    // Refused in turn: a twin that is locked, the hero itself, a hero of another kind, and a
    // statue of grade 1.
    for (int offering : {twin, seq, 1, ObjectId::statue(1)})
        EXPECT_FALSE(totemRules::sacrifice(seq, offering)) << offering;
    data->getHero(twin)->lock = false;
    // Unlocking is all that changed for the twin. Giving it up opens the fourth slot, which the
    // next line fills.
    EXPECT_TRUE(totemRules::sacrifice(seq, twin));
    EXPECT_TRUE(totemRules::equip(fourth, seq));
}

TEST_F(HeroRulesTest, TheListGivesUpTheTwinAndThePanelSavesTheNewSlot) {
    // The twin must exist before the panel and its list are opened, as it is the only offering
    // here.
    const int twin = data->addHeroById(kOneStarHero);
    auto* panel = create<GameTop_Hero>();
    scene->addChild(panel);
    panel->showLayer(false, 0);
    panel->setSelectedHero(seq);
    panel->setState(GameTop_Hero::TotemPage);
    hands::step();
    hands::tap(hands::findPictures("icon_hero_acce_add.png").back());
    hands::step();
    // Started once the list is up, so that the record begins with the choice and its confirmation.
    StepRecorder rec;
    hands::tap(hands::findPictures("icon_bg.png").back());
    hands::tap(hands::findLabel("OK"));
    hands::step();
    // The panel hears of the new slot before it is saved.
    Lines steps = rec.lines({StepRecorder::Write, StepRecorder::Popup});
    // An assertion, because the next lines index into the list.
    ASSERT_EQ(steps.size(), 8u);
    // The fifth step is the save of the hero, now with four slots instead of three. Its values are
    // cut off afterwards, so that the sequence can be compared by path. The twin is removed from
    // the store before this save.
    EXPECT_THAT(steps[4], testing::HasSubstr("\"invenCnt\":4"));
    steps[4].erase(steps[4].find(" {"));
    const std::string dropped = std::to_string(twin);
    EXPECT_EQ(steps,
              (Lines{"dismiss InfomationPopup", "popupCallback 307 " + dropped, "remove hero/uid/" + dropped,
                     "popupCallback 307 0", "set hero/uid/" + std::to_string(seq), "dismiss HeroSelectPopup",
                     "remove InfomationPopup", "remove HeroSelectPopup"}));
}

TEST_F(HeroRulesTest, ALeavingHeroHandsBackItsTotemsButNotTheChefs) {
    const int worn = inventory->addTotem(kHeroTotem);
    const int chefs = inventory->addTotem(kChefTotem);
    // Both totems now carry the number 1, and the number alone doesn't tell whose they are.
    // Removing hero 1 must clear only the totem of the hero kind.
    ASSERT_TRUE(totemRules::equip(worn, 1));
    ASSERT_TRUE(totemRules::equip(chefs, 1));
    data->removeHero(1);
    restart();
    EXPECT_EQ(wearerOf(worn), 0);
    EXPECT_EQ(wearerOf(chefs), 1);
}

TEST_F(HeroRulesTest, OnlyWhatIsFreeAndStillHeldIsSold) {
    const int free = inventory->addTotem(kHeroTotem);
    const int worn = inventory->addTotem(kHeroTotem);
    totemRules::equip(worn, 1);
    setMoney(MoneyType::Medal, 0);
    // Asks for a free totem, a worn one and a number that doesn't exist. Only the first is sold,
    // for 18 medals; the other two are passed over without stopping the sale.
    saleRules::sellTotems({free, worn, 99});
    EXPECT_EQ(money(MoneyType::Medal), 18);
    saleRules::sellHeroes({1, seq, 99}); // The first hero is on an expedition.
    EXPECT_EQ(money(MoneyType::Medal), 18 + 5);

    inventory->addItem(kEgg, 3);
    setMoney(MoneyType::Gold, 0);
    // Ten are asked for but three are held, so three are paid at 8 gold each. The basic ingredient
    // after it brings nothing.
    saleRules::sellGoods(kEgg, 10);
    saleRules::sellGoods(ObjectId::BasicIngredient, 10);
    EXPECT_EQ(gold(), 3 * 8);

    restart();
    EXPECT_EQ(inventory->totems.size(), 1u);
    EXPECT_EQ(data->heroes.size(), 1u);
    EXPECT_EQ(inventory->getItemCnt(kEgg), 0);
}

TEST_F(HeroRulesTest, ACouponContractLeavesNoCountBelowZero) {
    const recruitRules::Contract& plain = *recruitRules::find(HeroContract::Plain);
    // Brings the count to exactly 1, whatever the player started with, so that the second payment
    // finds none left.
    data->addHeroCoupon(HeroCoupon::Normal, 1 - data->getHeroCouponCnt(HeroCoupon::Normal));
    recruitRules::pay(plain);
    recruitRules::pay(plain);
    EXPECT_EQ(data->getHeroCouponCnt(HeroCoupon::Normal), 0);
}

TEST_F(HeroRulesTest, AHundredFragmentsMakeOneStatue) {
    // One short of two statues: the first call uses 100 and leaves 99, which is too few for the
    // second.
    inventory->addItem(ObjectId::Statue5Fragment, 199);
    EXPECT_TRUE(saleRules::combine(ObjectId::Statue5Fragment));
    EXPECT_FALSE(saleRules::combine(ObjectId::Statue5Fragment));
    restart();
    EXPECT_EQ(inventory->getItemCnt(ObjectId::Statue5Fragment), 99);
    EXPECT_EQ(inventory->getStatueCntWithGrade(5), 1);
}

} // namespace
