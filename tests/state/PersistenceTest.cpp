/*
 * Tests how the game's state is written to the three databases and read back. Most tests fill
 * memory or plant values on the device, save or restart, and compare the two sides; json turns the
 * expected text into the same kind of value the device returns. Besides the plain round trip they
 * cover partial writes, damaged or extreme values, and echoes of the game's own writes that arrive
 * late.
 */
#include "StateTest.h"
#include "support/LocalZone.h"
#include "support/StepRecorder.h"

using backend::Variant;
using testing::ElementsAre;
using testing::Field;

namespace {

class Persistence : public StateTest {
protected:
    Persistence() { signIn(); }

    /// A record of every kind, with a different number in every field.
    void fillMemory() {
        // The partyTmp of 99 differs from party on purpose: the stored record must carry party's 2
        // under both keys.
        data->heroes = {{.seq = 7,
                         .heroId = 10050002,
                         .party = 2,
                         .wantedParty = 3,
                         .lv = 4,
                         .exp = 5,
                         .grade = 6,
                         .weapon_id = 10020003,
                         .weapon_lv = 8,
                         .armor_id = 10070002,
                         .armor_lv = 9,
                         .str_lv = 10,
                         .hp_lv = 11,
                         .partyTmp = 99,
                         .invenCnt = 12,
                         .lock = true}};
        *data->getNpc(10040001) = {10040001, 1, 2, 3, 4.5f, 5, 6, 7, true};
        data->chefs = {{.num = 1,
                        .level = 2,
                        .craft_level = 3,
                        .makeFoodId = 10010002,
                        .makeFoodCnt = 4,
                        .makeFoodMaxCnt = 5,
                        .invenCnt = 6,
                        .max_gauge = 8,
                        .current_gauge = 0.25f,
                        .targetSec = kFar}};
        data->dungeons = {{2, 1, 3, 4, 5, kFar}};
        data->recipes = {{10010001, 2, 3, 4}};
        data->largeOrders = {{0, 10010002, 2, 3, 4, 10050001, 1, kFar}};
        *data->getVillageData(2) = {2, 10120003, 3, 4, 5, 6, kFar};
        data->getTimerData(TimerId::ContestTicket)->targetSec = kFar;
        data->wantedList = {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 0.5f, 11, 12}};
        *data->getShopData(7) = {7, 10000103, 2, 3, 1};
        data->todayMenu = {10010002, 10010001};
        data->openedIds = {10000101, 10050002};
        data->newIds = {10050002};
        inventory->foods = {{10010002, 2, 3}};
        // Added to the ingredients already there, unlike the foods and totems, which are replaced.
        // That is why two ingredient records are written later.
        inventory->ingredients.push_back({10000103, 4, 5});
        inventory->totems = {{10170001, 1, 2, 3, 4, 5, 6}};
        data->moneyMap["gd"] = kFar;
        data->setNickname("Chef");
        data->setBannerRemoveFlag(true);
        // Stage numbers count from 1, so 6 is the last of the six places; the five before it are
        // stored as 1.
        data->setDungeonStage(6, 40);
    }

    void saveEveryKind() {
        // Runs through the kinds by number and leaves out the three that write the curtime,
        // loginok and getDataComplete entries instead of the records checked below.
        for (int i = 0; i < kRecordKindCount; ++i)
            if (const RecordKind kind{i}; kind != RecordKind::CurTime && kind != RecordKind::LoginOk &&
                                          kind != RecordKind::DataComplete)
                database->saveData(kind);
    }

    void expectStoredRecords() {
        // A row gives the number of the database, the node, the child's key and the value. The key
        // comes from the record, such as a hero's seq or an item's id, and not from its place in
        // the list.
        const std::tuple<int, const char*, const char*, const char*> expected[] = {
            {1, "hero", "7", R"({"seq":7,"heroId":10050002,"party":2,"wantedParty":3,"lv":4,"exp":5,"grade":6,
                "weapon_id":10020003,"weapon_lv":8,"armor_id":10070002,"armor_lv":9,"str_lv":10,"hp_lv":11,
                "partyTmp":2,"invenCnt":12,"lock":true})"},
            {1, "npc", "10040001",
             R"({"npcId":10040001,"likability":1,"max_like":2,"lineNum":3,"cooltime":4.5,
                "itemId":5,"itemCnt":6,"itemGold":7,"isRecipe":true})"},
            {3, "foodlist", "10010002", R"({"id":10010002,"cnt":2,"grade":3})"},
            {3, "ingredientlist", "10000103", R"({"id":10000103,"cnt":4,"grade":5})"},
            {3, "cheflist", "1", R"({"num":1,"level":2,"craft_level":3,"makeFoodId":10010002,"makeFoodCnt":4,
                "makeFoodMaxCnt":5,"invenCnt":6,"max_gauge":8.0,"current_gauge":0.25,"targetSec":5000000000})"},
            {1, "todaymenu", "todaymenu", "[10010002,10010001]"},
            {1, "dungeonlist", "1",
             R"({"floor":2,"dungeonNum":1,"invenLevel":3,"itemCnt":4,"dungeonType":5,"targetSec":5000000000})"},
            {1, "opendlist", "opendlist", "[10000101,10050002]"},
            {3, "recipeList", "10010001", R"({"foodId":10010001,"masterRate":2,"cookType":3,"grade":4})"},
            {1, "largeorderlist", "0",
             R"({"seq":0,"foodId":10010002,"cnt":2,"gold":3,"medal":4,"faceId":10050001,
                "isArrived":1,"targetTime":5000000000})"},
            {1, "newitemlist", "newitemlist", "[10050002]"},
            {1, "villagelist", "2",
             R"({"villageNum":2,"type":10120003,"npc1":3,"npc2":4,"npc3":5,"npc4":6,"targetSec":5000000000})"},
            {1, "timerList", "11", R"({"type":11,"targetSec":5000000000})"},
            {1, "wantedList", "1",
             R"({"seq":1,"coolTime":2,"monsterId":3,"rewardId":4,"rewardCnt":5,"medal":6,
                "battlePoint":7,"difficult":8,"state":9,"resultState":10,"targetTime":11,"starCnt":12})"},
            {1, "totemList", "4",
             R"({"id":10170001,"cnt":1,"grade":2,"value":3,"seq":4,"heroSeq":5,"target":6})"},
            {1, "villageShopList", "7", R"({"seq":7,"itemId":10000103,"itemCnt":2,"cost":3,"state":1})"},
            {1, "money", "gd", "5000000000"},
            {1, "user", "nickname", R"("Chef")"},
            {1, "user", "bannerFlag", "true"},
            {1, "user", "dungeonStage", "[1,1,1,1,1,40]"},
        };
        for (const auto& [tree, node, child, value] : expected)
            EXPECT_EQ(device.get(tree, mine(node, child)), json(value)) << node;
    }

    // Larger than a 32-bit number can hold, so a time or a gold amount squeezed through an int on
    // the way would come back changed.
    static constexpr int64_t kFar = 5'000'000'000;
};

} // namespace

TEST_F(Persistence, EveryKindIsStoredUnderItsKeysAndComesBack) {
    fillMemory();
    saveEveryKind();
    expectStoredRecords();

    restart();
    // Before the save this was 99; it now follows party.
    EXPECT_EQ(data->getHero(7)->partyTmp, 2);
    // Stats are worked out again, not stored, and are there before any game scene.
    const gmHeroData loaded = *data->getHero(7);
    // The stats loaded above were copied first. Working them out again has to give the same
    // numbers, or the load left them stale.
    data->setHeroStat(7);
    EXPECT_GT(loaded.atk, 0);
    EXPECT_EQ(loaded.atk, data->getHero(7)->atk);
    EXPECT_EQ(loaded.hp, data->getHero(7)->hp);
    // The full set of timers is there although a single one was given a due time.
    EXPECT_EQ(data->timers.size(), 16u);
    // What is stored after this can only have come through memory.
    database->resetData();
    EXPECT_TRUE(device.get(1, "hero").is_null());
    saveEveryKind();
    expectStoredRecords();
}

TEST_F(Persistence, SharedRecordsAreStoredUnderTheirKeysAndComeBack) {
    // The contest's reset time is turned into local time on loading, so the zone has to be fixed
    // before the restart. In this notation "-9" means nine hours ahead of UTC.
    const LocalZone tokyo("JST-9");
    data->addDress(10190003, true);
    inventory->addItem(ObjectId::FeverTicket, 2);
    // The first two amounts add up over the calls, 5 + 5 collected and 0 + 4 spent. A reward step
    // of 0 leaves the stored 3 alone.
    database->saveEventLog(SeasonalEvent::Cherry, 5, 0, 3);
    database->saveEventLog(SeasonalEvent::Cherry, 5, 4, 0);
    data->eventShop[SeasonalEvent::Summer - 1]["key2"] = {2, 1002, 30, 3, 0, 40, 0, 9};
    database->saveEventShopBuyCnt(SeasonalEvent::Summer, 2, 1);
    // The lower score that follows must not replace the 900, neither on the device nor as the best
    // score after the restart.
    database->saveContestScore(900);
    database->saveContestScore(800);
    database->saveContestInfo(10, 5, 2);
    database->saveDataDb2(SharedRecord::Nickname);

    const std::pair<std::string, const char*> expected[] = {
        {mine("dresslist"), R"({"dresslist":[10190001,10190003]})"},
        {mine("etcitem"), R"({"etcitem":{"10220006":{"id":10220006,"cnt":2}}})"},
        {mine("eventlog"), R"({"logcherryvil":{"getCandyCnt":10,"useCandyCnt":4,"rewardStep":3}})"},
        {mine("eventshop", "shopsummervil"),
         R"({"key2":{"seq":2,"itemType":1002,"itemValue":30,"buyMax":3,"buyCur":1,"cost":40,"isOnce":0,"itemId":9}})"},
        {mine("contest/rank"), R"({"nick":"Dish Cart","score":900,"dress":10190001})"},
        {mine("contest/rankInfo"), R"({"hero_lv":10,"hero_cnt":5,"slime_lv":2})"},
        {mine("nickList"), R"("Dish Cart")"},
    };
    for (const auto& [path, value] : expected)
        EXPECT_EQ(device.get(2, path), json(value)) << path;

    // Goals, rank and reset time are planted on the device, as the test is about the game reading
    // them.
    device.set(2, "_santa_goal", json(R"([{"seq":10010002,"unit":3,"max":9}])"));
    device.set(2, mine("contest/rankMine", "rank"), 4);
    device.set(2, "contest/nextContest/resetTime", 1'700'000'000'000);
    restart();
    EXPECT_TRUE(data->pendingReads.empty());
    EXPECT_TRUE(data->isExistDress(10190003));
    EXPECT_EQ(inventory->getItemCnt(ObjectId::FeverTicket), 2);
    EXPECT_EQ(database->getEventLog(SeasonalEvent::Cherry, EventLogKey::Spent), 4);
    EXPECT_EQ(data->getEventShopData(SeasonalEvent::Summer, 2).buyCur, 1);
    EXPECT_THAT(data->getEventGoals(SeasonalEvent::Santa), ElementsAre(Field(&eventGoalData::unit, 3)));
    EXPECT_EQ(database->bestContestScore, 900);
    EXPECT_EQ(database->contestRank, 4);
    EXPECT_EQ(data->contestResetTime, 1'699'967'600'000); // Nine hours earlier.
}

TEST_F(Persistence, AFilledEventLogIsWrittenOnlyWhereItChanged) {
    const std::string log = mine("eventlog", "logsantavil");
    // The log does not exist yet, so all three fields are written, the zeros included.
    database->saveEventLog(SeasonalEvent::Santa, 0, 0, 3);
    EXPECT_EQ(device.get(2, log), json(R"({"getCandyCnt":0,"useCandyCnt":0,"rewardStep":3})"));

    device.set(2, log + "/useCandyCnt", 7); // by the operator, say
    // Nothing was spent, so useCandyCnt is not sent and the 7 stays. Writing the whole log would
    // put back the 0 that the game remembers.
    database->saveEventLog(SeasonalEvent::Santa, 5, 0, 4);
    EXPECT_EQ(device.get(2, log), json(R"({"getCandyCnt":5,"useCandyCnt":7,"rewardStep":4})"));
    database->resetEventLogGetCnt(SeasonalEvent::Santa);
    EXPECT_EQ(device.get(2, log), json(R"({"getCandyCnt":0,"useCandyCnt":7,"rewardStep":4})"));
}

TEST_F(Persistence, PartialSaversTouchOnlyTheirKeys) {
    fillMemory();
    database->saveNpcData(10040001);
    // The second argument picks a single field: 3 writes just lineNum, while 9 matches no field
    // and leaves no record for that npc.
    database->saveNpcData(10040002, 3);
    database->saveNpcData(10040003, 9);
    database->saveHeroDataLock(7);
    // There is no hero 8 in memory, and the call must not create an empty record on the device.
    database->saveHeroData(8);
    EXPECT_EQ(device.get(1, mine("npc")), json(R"({"10040002":{"lineNum":0},
        "10040001":{"npcId":10040001,"likability":1,"max_like":2,"cooltime":4.5,"isRecipe":true}})"));
    EXPECT_EQ(device.get(1, mine("hero")), json(R"({"7":{"lock":true}})"));

    // Stored first, so that the batch below has a record to remove.
    database->saveTotemData(4);
    // Starts a batch; the entries added after it go out together in sendUpdateData. Hero and totem
    // go to database 1, the ingredient to database 3.
    database->initUpdateData();
    database->addUpdateData("wantedParty", 2, RecordKind::Hero, 7, false);
    // The same key a second time in one batch: the first value, 2, is the one that is sent.
    database->addUpdateData("wantedParty", 3, RecordKind::Hero, 7, false);
    database->addUpdateData("cnt", 9, RecordKind::Ingredient, 10000103, false);
    database->addUpdateData("", Variant::Null(), RecordKind::Totem, 4, true);
    database->sendUpdateData();
    EXPECT_EQ(device.get(1, mine("hero", "7")), json(R"({"lock":true,"wantedParty":2})"));
    EXPECT_EQ(device.get(3, mine("ingredientlist")), json(R"({"10000103":{"cnt":9}})"));
    EXPECT_TRUE(device.get(1, mine("totemList")).is_null());
}

TEST_F(Persistence, TheStarterRecipeKeepsItsCookTypeAfterItsFirstMastery) {
    // A recipe loaded without its cookType gets 0, so the save after a mastery has to send it
    // along with the rate.
    const int cookType = data->recipes[0].cookType;
    data->recipes[0].masterRate = 3;
    database->saveRecipeData(ObjectId::StarterDish, true);
    restart();
    EXPECT_EQ(data->recipes[0].masterRate, 3);
    EXPECT_EQ(data->recipes[0].cookType, cookType);
}

TEST_F(Persistence, DamagedValuesLeaveTheRestIntact) {
    const std::tuple<int, const char*, const char*> stored[] = {
        {1, "hero", R"({"1":{"seq":9,"heroId":10050001,"lv":"high","lock":3},"2":"gone","x":{"lv":5}})"},
        {1, "npc", R"({"10040001":{"likability":8,"cooltime":3},"10049999":{"likability":1}})"},
        {1, "timerList", R"({"3":{"type":99,"targetSec":7},"junk":{"type":0,"targetSec":7}})"},
        {1, "largeorderlist", R"({"1":{"seq":1,"cnt":0,"targetTime":12.9}})"},
        {1, "wantedList", R"({"1":{"seq":1,"starCnt":"many"}})"},
        {1, "todaymenu", R"({"todaymenu":"soup"})"},
        {1, "opendlist", R"({"opendlist":{"0":10000101,"2":10000103,"3":"x"}})"},
        {1, "newitemlist", R"({"newitemlist":[5,5,7]})"},
        {1, "user", R"({"lv":"nine","nickname":4,"exp":500.0,"av":{"3":6,"900":1},"as":7,"dungeonStage":[4],
                        "heroCouponCnt":[1,2,0,0,5],"pack":[1],"lastOpen":9000000000000000000,"later":"kept"})"},
        {3, "foodlist", R"({"10050001":{"id":10050001,"cnt":1,"grade":1}})"},
        {2, "dresslist", R"({"dresslist":3})"},
        {2, "etcitem", R"({"etcitem":{"10220006":{"id":10220006,"cnt":2},"a":1}})"},
        {2, "eventshop", R"({"shopdarkvil":{"key1":"sold"}})"},
        {2, "mailbox", R"({"mailbox":{"0":4,"2":{"rewardType":1001,"rewardValue":5}}})"},
    };
    // Replaces the whole node with values of a wrong type, bad keys or gaps. The restart has to
    // load what is usable and fall back to a default for the rest.
    for (const auto& [tree, node, value] : stored)
        device.set(tree, mine(node), json(value));
    restart();

    // The key decides, not the content: the hero under "1" becomes seq 1 despite its 9. A level
    // that is text falls back to 1, and the entries "2" and "x" give no hero.
    EXPECT_THAT(data->heroes, ElementsAre(AllOf(Field(&gmHeroData::seq, 1), Field(&gmHeroData::lv, 1))));
    EXPECT_EQ(data->getNpc(10040001)->likability, 8);
    // The stored record has no max_like, so the value from the catalog stands. The npc that is
    // missing from the catalog is dropped.
    EXPECT_EQ(data->getNpc(10040001)->max_like, catalog::npc(10040001).closeness());
    EXPECT_EQ(data->getNpc(10049999), nullptr);
    // Stored under "3" with the type 99: again the key counts, and the due time of 7 lands on the
    // timer numbered 3. The entry "junk" reaches no timer.
    EXPECT_EQ(data->getTimerDueTime(TimerId::FreeRecruit), 7);
    EXPECT_EQ(data->getTimerDueTime(TimerId::ShopFreeGem), 0);
    EXPECT_EQ(data->getLargeOrder(1)->cnt, 1);
    EXPECT_EQ(data->getLargeOrder(1)->targetTime, 12);
    EXPECT_EQ(data->getWantedData(1)->starCnt, 1);
    EXPECT_THAT(data->todayMenu, ElementsAre(ObjectId::StarterDish));
    // A list with gaps may arrive as a map from index to value. Numbers are taken in order and the
    // text under "3" is left out.
    EXPECT_THAT(data->openedIds, ElementsAre(10000101, 10000103));
    // The second 5 is dropped, as an id stands in the list once.
    EXPECT_THAT(data->newIds, ElementsAre(5, 7));
    // The stored id, 10050001, is one used for heroes, so no dish comes of it.
    EXPECT_TRUE(inventory->foods.empty());
    EXPECT_THAT(data->dresses, ElementsAre(ObjectId::StarterDress));
    EXPECT_EQ(inventory->etcItems.size(), 1u);
    EXPECT_EQ(data->getEventShopData(SeasonalEvent::Dark, 1).seq, -1);
    EXPECT_EQ(data->getMail(2).rewardValue, 5);

    EXPECT_EQ(data->getUserInt(UserDataKey::Level), 1);
    EXPECT_EQ(data->getUserInt(UserDataKey::Exp), 500);
    EXPECT_EQ(data->getNickname(), kDefaultNickname);
    EXPECT_EQ(data->getAchievementValue(3), 6);
    EXPECT_EQ(data->getAchievementValue(900), 0);
    // A stage list with one entry has no sixth stage; the answer is 0 and not a read past its end.
    EXPECT_EQ(data->getDungeonStage(6), 0);
    // A key the game does not know is kept as it came, not thrown away.
    EXPECT_EQ(data->userMap["later"], "kept");
    // Has to cope with the lastOpen of 9 * 10^18 stored above, close to the largest 64-bit number.
    GameData::checkTodayMissionReset();
    data->addHeroCoupon(HeroCoupon::Premium, 1);
    data->setBuyPackage(PackageIndex::SecondStarter, true);
    // The five stored counts are filled up with a 0 to six, and the premium count goes from 2 to
    // 3. The package list grows from one entry to eight in the same way.
    EXPECT_EQ(device.get(1, mine("user", "heroCouponCnt")), json("[1,3,0,0,5,0]"));
    EXPECT_EQ(device.get(1, mine("user", "pack")), json("[1,0,0,0,0,0,1,0]"));
}

TEST_F(Persistence, AWholeKindIsWrittenRecordByRecordOrAsOneUpdateThatKeepsWhatOnlyTheServerHolds) {
    fillMemory();
    // A second hero makes the difference visible: kinds stored record by record give one write per
    // record, the others a single write for the whole list.
    data->heroes.push_back({.seq = 8, .heroId = 10050001});
    // An order that the game does not hold in memory. Large orders go out as one update, which
    // leaves other keys alone; a set of the whole list would delete it.
    device.set(1, mine("largeorderlist", "9"), json(R"({"seq":9})"));
    const std::tuple<int, const char*, size_t> expected[] = {
        {0, "set money/uid", 1},
        {1, "set curtime/uid/curtime", 1},
        {2, "set loginok/uid/time", 4},
        {3, "set hero/uid/7", 2},
        {4, "set npc/uid/10040001", data->npcs.size()},
        {5, "set foodlist/uid/10010002", 1},
        {6, "set ingredientlist/uid/10000101", 2},
        {7, "set cheflist/uid/1", 1},
        {8, "set todaymenu/uid/todaymenu", 1},
        {9, "update dungeonlist/uid", 1},
        {10, "set opendlist/uid/opendlist", 1},
        {11, "set recipeList/uid/10010001", 1},
        {12, "update largeorderlist/uid", 1},
        {13, "set newitemlist/uid/newitemlist", 1},
        {14, "update villagelist/uid", 1},
        {15, "update timerList/uid", 1},
        {16, "update wantedList/uid", 1},
        {17, "set totemList/uid/4", 1},
        {18, "update villageShopList/uid", 1},
        {19, "set user/uid", 1},
        {20, "set getDataComplete/uid/time2", 3},
        {21, "", 0},
        {-1, "", 0},
    };
    for (const auto& [kind, first, count] : expected) {
        StepRecorder rec;
        database->saveData(RecordKind{kind});
        const Lines lines = rec.lines(StepRecorder::Write);
        // Stops the test here if the count is off, because the first line is read next. The
        // numbers 21 and -1 belong to no kind and must write nothing.
        ASSERT_EQ(lines.size(), count) << kind;
        if (count > 0) {
            const std::string& line = lines[0]; // The verb and the path, then the value.
            EXPECT_EQ(line.substr(0, line.find(' ', line.find(' ') + 1)), first) << kind;
        }
    }
    EXPECT_EQ(device.get(1, mine("largeorderlist", "9")), json(R"({"seq":9})"));
}

TEST_F(Persistence, ARecordLoadedInPlaceKeepsWhatItLacksButResetsItsDefaultedKeys) {
    data->heroes = {{.seq = 7, .heroId = 10050002, .grade = 4, .partyTmp = 1, .invenCnt = 7, .lock = true}};
    data->recipes = {{10010001, 2, 3, 4}};
    data->wantedList = {{.seq = 1, .starCnt = 3}};
    data->largeOrders = {{.seq = 2, .cnt = 6}};
    // Hands a record straight to the loading code, as if the server had sent it, while memory
    // already holds an older one.
    const auto load = [&](RecordKind kind, const std::string& key, const char* value) {
        database->receivedData(
            kind, backend::DataSnapshot(database->getDatabaseChildUid(kind).Child(key), json(value)));
    };
    // Grade, invenCnt and lock are missing here and have to survive. The partyTmp of 9 is ignored:
    // it takes the value of party, 5.
    load(RecordKind::Hero, "7", R"({"seq":7,"heroId":10050002,"party":5,"lv":3,"exp":0,"weapon_id":10020001,
        "weapon_lv":0,"armor_id":10070001,"armor_lv":0,"str_lv":0,"hp_lv":0,"partyTmp":9})");
    load(RecordKind::Recipe, "10010001", R"({"masterRate":8})");
    load(RecordKind::Wanted, "1", R"({"seq":1,"coolTime":1,"monsterId":1,"rewardId":1,"rewardCnt":1,"medal":1,
        "battlePoint":1,"difficult":1,"state":0,"resultState":0,"targetTime":5})");
    load(RecordKind::LargeOrder, "2", R"({"seq":2,"foodId":10010001,"cnt":0,"gold":1,"medal":1,"isArrived":0,
        "faceId":0})");

    const gmHeroData& hero = *data->getHero(7);
    EXPECT_THAT((std::vector{hero.party, hero.partyTmp, hero.lv, hero.grade, hero.invenCnt}),
                ElementsAre(5, 5, 3, 4, 7));
    EXPECT_TRUE(hero.lock);
    // A recipe is treated differently from a hero: without their keys, cookType goes from 3 to 0
    // and grade from 4 to 1.
    EXPECT_THAT((std::vector{data->recipes[0].masterRate, data->recipes[0].cookType, data->recipes[0].grade}),
                ElementsAre(8, 0, 1));
    // The 3 in memory is reset to 1, since this record arrives without a starCnt.
    EXPECT_EQ(data->getWantedData(1)->starCnt, 1);
    EXPECT_EQ(data->getLargeOrder(2)->cnt, 0);
}

TEST_F(Persistence, ExtremeNumbersAreHeldWithinBoundsAndStayStoredUntilTheRecordChanges) {
    // 4294967297 is 2^32 + 1 and would turn into 1 if it were cut to 32 bits before the check. The
    // limit has to be applied to the wide number, which gives 999; the same goes for 1e300, which
    // fits no integer type.
    const Variant hero = json(R"({"heroId":10050001,"lv":-5,"str_lv":4294967297,"invenCnt":1e300})");
    device.set(1, mine("hero", "1"), hero);
    device.set(3, mine("foodlist", "10010001"), json(R"({"id":10010001,"cnt":-3,"grade":1})"));
    device.set(1, mine("user"), json(R"({"truckLevel":2147483647,"heroCouponCnt":[-1,2,0,0,0,0]})"));
    restart();

    EXPECT_EQ(data->getHero(1)->lv, 1);
    EXPECT_EQ(data->getHero(1)->str_lv, 999);
    EXPECT_EQ(data->getHero(1)->invenCnt, 999);
    EXPECT_EQ(inventory->getItemCnt(10010001), 0);
    EXPECT_EQ(data->getUserInt(UserDataKey::TruckLevel), 3);
    EXPECT_EQ(data->getHeroCouponCnt(HeroCoupon::Normal), 0);
    EXPECT_EQ(data->getHeroCouponCnt(HeroCoupon::Premium), 2);
    // Loading corrects the value in memory and writes nothing back, so the record on the device is
    // still the one planted above.
    EXPECT_EQ(device.get(1, mine("hero", "1")), hero);
}

TEST_F(Persistence, ALateEchoNeverUndoesANewerChangeOfMoney) {
    // Between the echoes of two writes, the game makes a third.
    Recorder spender;
    database->getDatabaseChildUid(RecordKind::Money).AddChildListener(&spender);
    // Delivers what the new listener gets for the existing money before its handler is set, so the
    // handler sees just the echoes.
    device.pump();
    spender.onEvent = [&, spent = false](const backend::DataSnapshot&) mutable {
        // Spends once, on the first echo. Gold starts at 200 and is 230 by then, so this makes
        // 180, and the echoes with older amounts that follow must not bring those back.
        if (!std::exchange(spent, true)) inventory->addMoney(MoneyType::Gold, -50);
        EXPECT_EQ(gold(), 180);
    };
    inventory->addMoney(MoneyType::Gold, 10);
    inventory->addMoney(MoneyType::Gold, 20);
    device.service->beginFrame();
    device.pump(2);
    EXPECT_EQ(spender.take().size(), 3u);
    // The handler insists on 180 and would fail on the change below.
    spender.onEvent = nullptr;

    // Emptied so that the one event found at the end can come from nothing but the change to 777.
    data->eventQueue.clear();
    device.set(1, mine("money", "gd"), 777); // The operator's change still arrives.
    EXPECT_EQ(gold(), 777);
    EXPECT_THAT(data->eventQueue, ElementsAre(dataEventCode::MoneyChanged));
}

TEST_F(Persistence, SavingProgressTellsTheAnalytics) {
    data->storeUserDataInt(UserDataKey::TutoStep, 4);
    data->storeUserDataInt(UserDataKey::QuestStep, 10160002);
    data->storeUserDataInt(UserDataKey::QuestCnt, 1);
    // The tutorial and quest steps are reported with their number and the language. The quest
    // count is stored as well but sends nothing.
    EXPECT_THAT(host.take(), ElementsAre("tutoStep4 Tutorial en", "questStep10160002 Quest en"));
}
