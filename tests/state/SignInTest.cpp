/*
 * Plays whole sign-in stories against a test backend whose store outlives a sign-out or a restart.
 * The fixture's helpers work as a pair: makeProgress changes the player's state, and progress
 * reads it back as a row of numbers that tests compare before and after. Writes made straight to
 * the backend stand for another device or the operator, and reach the game only once the backend
 * is pumped. Scene changes are read from the recording host, whose list is emptied when taken.
 */
#include "StateTest.h"

using testing::ElementsAre;

namespace {

class SignIn : public StateTest {
protected:
    // Drains the queue as it counts, so a second call reports only completions that came after the
    // first.
    int takeCompletions() {
        int count = 0;
        while (data->takeEvent(dataEventCode::UserDataComplete))
            ++count;
        return count;
    }

    // The amounts reappear in the expected rows: a new player's 200 gold plus 50 gives 250, and 5
    // and 900 come back as the event's gain and the best score.
    void makeProgress() {
        inventory->addMoney(MoneyType::Gold, 50);
        inventory->addItem(10000103, 3);
        inventory->addItem(ObjectId::FeverTicket, 2);
        data->addHeroById(10050001);
        data->startTimer(TimerId::DarkRunning, kDayMs);
        data->wantedList.push_back({.seq = 1});
        database->saveWantedData(1);
        database->saveEventLog(SeasonalEvent::Dark, 5, 0, 0);
        database->saveContestScore(900);
        backup->addExp(60);
        GameData::setSavedDress(10190002);
    }

    /// All that makeProgress changes online, as numbers.
    std::vector<int64_t> progress() const {
        // The expected rows list their values in this order, so a new entry here has to be added
        // at the same place in each of them.
        return {gold(),
                inventory->getItemCnt(10000103),
                inventory->getItemCnt(ObjectId::FeverTicket),
                std::ssize(data->heroes),
                std::ssize(data->openedIds),
                data->getCurrentEvent(),
                std::ssize(data->wantedList),
                database->getEventLog(SeasonalEvent::Dark, EventLogKey::Gained),
                database->bestContestScore,
                data->getUserInt(UserDataKey::Exp)};
    }

    // Experience and dress in the local backup are checked apart, because progress() reads only
    // the experience held in the user data.
    void expectNewPlayer() {
        EXPECT_THAT(progress(), ElementsAre(200, 0, 0, 0, 1, SeasonalEvent::None, 0, 0, 0, 0));
        EXPECT_EQ(inventory->getItemCnt(ObjectId::BasicIngredient), 10000);
        EXPECT_EQ(backup->getExp(), 0);
        EXPECT_EQ(GameData::getSavedDress(), ObjectId::StarterDress);
        EXPECT_EQ(data->wheelOrder.size(), 12u);
        EXPECT_EQ(data->villageShop.size(), 8u);
    }

    /// The nodes of all three databases that hold anything of that user.
    Lines nodesOf(const std::string& uid) {
        Lines nodes;
        for (int tree = 1; tree <= 3; ++tree) {
            // The read is only a request until the pump completes it, so its result may not be
            // taken earlier.
            const auto read = device.root(tree).GetValue();
            device.pump();
            // Searching the JSON text finds the user as a key and also as a value, such as the
            // owner of a nickname. A name found in two databases is listed twice.
            for (const auto& [name, value] : read.result()->value().map())
                if (service::toJson(value).find(uid) != std::string::npos) nodes.push_back(name);
        }
        return nodes;
    }
};

} // namespace

TEST_F(SignIn, CompletesExactlyOnceForNewAndReturningPlayers) {
    // Without a user the id is this placeholder, so mine() gives useful paths only after signIn.
    EXPECT_EQ(database->getUid(), "nulluser");
    signIn("ann");
    EXPECT_EQ(takeCompletions(), 1);
    makeProgress();

    restart();
    // Further pumps give a second completion the chance to show up before the count.
    device.pump(3);
    EXPECT_EQ(takeCompletions(), 1);
    EXPECT_TRUE(database->socialLogin);
    EXPECT_THAT(host.take(), ElementsAre());
    const backend::Variant login = device.get(1, mine("loginok"));
    // The test clock stands still between calls, so the stored time can be compared exactly.
    EXPECT_EQ(login["time"], device.nowMs.load());
    EXPECT_EQ(login["ver"], 100);
    EXPECT_TRUE(login["tt"].is_string());

    // From now on memory is the authority.
    device.set(1, mine("hero", "2"), json(R"({"seq": 2})"));
    // The write above adds hero 2 online, yet the list keeps just the one hero from makeProgress.
    EXPECT_EQ(data->heroes.size(), 1u);
}

TEST_F(SignIn, ASecondDeviceSendsTheFirstToReEntryAndBack) {
    signIn("ann");
    takeCompletions();
    TestBackend other(device.storeFile);
    // A clock one minute ahead gives the other device's login a later timestamp than the first
    // one's.
    other.nowMs = device.nowMs + kMinuteMs;
    other.set(1, mine("login", "time"), backend::ServerTimestamp());
    other.set(1, mine("user", "truckLevel"), 2);
    device.pump(2);
    EXPECT_THAT(host.take(), ElementsAre("re-entry"));

    // What the re-entry scene does, with a tap an hour later.
    data->loginRendezvous = 0;
    database->removeListener();
    // Game time, backend and engine clock all move to the same value, which the last check of this
    // test relies on.
    setTime(data->serverTime += kHourMs);
    database->sendLoginTime();
    device.pump(3);
    EXPECT_EQ(takeCompletions(), 1);
    EXPECT_THAT(host.take(), ElementsAre());
    // Level 2 was written only by the other device, so it shows that re-entry read the store
    // again.
    EXPECT_EQ(data->getUserInt(UserDataKey::TruckLevel), 2);
    EXPECT_EQ(data->serverTime, device.nowMs);
}

TEST_F(SignIn, ReEntryBringsBackNothingThatTheOtherDeviceSpent) {
    signIn("ann");
    makeProgress();
    device.set(1, mine("hero"), {});
    device.set(3, mine("ingredientlist"), {});
    device.set(2, mine("etcitem", "etcitem/10220006/cnt"), 1);

    data->loginRendezvous = 0;
    database->removeListener();
    setTime(device.nowMs + kMinuteMs);
    database->reloadPlayer();
    finishLoading();
    EXPECT_TRUE(data->userDataLoaded);
    // Ingredients and heroes are gone and one of the two tickets is left, as the other device
    // wrote, although memory still held 3, 1 and 2. What that device did not touch stays, such as
    // the 250 gold.
    EXPECT_THAT(progress(), ElementsAre(250, 0, 1, 0, 3, SeasonalEvent::Dark, 1, 5, 900, 0));
    EXPECT_EQ(backup->getExp(), 60);
}

TEST_F(SignIn, SigningOutStoresARunningBatchUnlessAnotherDeviceHasTakenOver) {
    for (const bool takenOver : {false, true}) {
        signIn();
        // Built before the sign-out, since mine() uses the id of whoever is signed in at the time.
        const std::string portions = mine("foodlist", "10010001/cnt");
        inventory->insertItem({.id = ObjectId::StarterDish, .cnt = 4}, false);
        data->echoSuspended = takenOver;
        data->logOutReplaceTitle();
        EXPECT_EQ(device.get(3, portions), takenOver ? backend::Variant() : backend::Variant(4));
    }
}

TEST_F(SignIn, RegisteringAgainInPlayDoesNotDoubleTheEchoes) {
    signIn();
    database->sendLoginTime();
    device.pump(3);
    // The check below compares the whole queue, so events left from loading have to go first.
    data->eventQueue.clear();
    inventory->addMoney(MoneyType::Gold, 1);
    device.pump();
    // A listener left over from the first registration would add a second event here.
    EXPECT_THAT(data->eventQueue, ElementsAre(dataEventCode::MoneyChanged));
}

TEST_F(SignIn, TheServerSetsTheClockAndTicksAtMostOnceASecond) {
    signIn();
    data->eventQueue.clear();
    // Only the engine clock moves, by one second, which makes a new tick due. In the loop it
    // stands still while the backend jumps a minute per turn, so both times arrive but only one
    // tick does.
    Clock::setVirtual(Clock::nowMs() + kSecondMs);
    for (int i = 0; i < 2; ++i) {
        device.nowMs += kMinuteMs;
        database->saveData(RecordKind::CurTime);
        device.pump(2);
        EXPECT_EQ(data->serverTime, device.nowMs);
    }
    EXPECT_THAT(data->eventQueue, ElementsAre(dataEventCode::ServerTimeTick));
}

TEST_F(SignIn, TheOperatorConfiguresAndBans) {
    device.set(1, "_config",
               json(R"({"aup":"new","afup":120,"notice":"Hello","videoAdsType":"x","showInterCnt":2})"));
    signIn();
    // Comes after loading and must change nothing: the forced version stays 120, while the
    // purchase count further down is followed live.
    device.set(1, "_config/afup", 999);
    // Text where a number belongs reads as 0, as "new" and "x" do.
    EXPECT_THAT((std::array{data->optionalUpdateVersion, data->forcedUpdateVersion, data->videoAdsType,
                            data->showInterCnt}),
                ElementsAre(0, 120, 0, 2));
    EXPECT_EQ(data->noticeText, "Hello");
    device.set(2, mine("_inapp", "bCnt"), 3);
    EXPECT_EQ(data->inappBuyCount, 3);

    for (const char* node : {"loginok", "money"}) {
        // The first turn ends with a ban, which would spoil the second turn's check that the value
        // 2 does not ban.
        database->banned = false;
        device.set(1, mine(node, "ban"), 2);
        EXPECT_FALSE(database->banned);
        device.set(1, mine(node, "ban"), 1);
        EXPECT_TRUE(database->banned);
    }
    EXPECT_FALSE(data->moneyMap.contains("ban"));
}

TEST_F(SignIn, TheNextAccountInheritsNothingAndTheFirstLosesNothing) {
    signIn("ann");
    makeProgress();
    const auto annsProgress = progress();
    const std::string annsGold = mine("money", "gd");
    data->mailbox[0] = json(R"({"rewardType": 1100})");
    data->receiveMail(0);
    EXPECT_THAT(host.take(), ElementsAre("title"));
    EXPECT_EQ(database->getCurrentUser(), nullptr);

    signIn("bob");
    EXPECT_EQ(takeCompletions(), 1);
    // If listeners of the first account were still active, this would lift bob's gold from 200 to
    // 250. It is the amount ann already has, so her own comparison at the end still holds.
    device.set(1, annsGold, 250);
    expectNewPlayer();

    data->logOutReplaceTitle();
    setTime(device.nowMs + kMinuteMs);
    signIn("ann");
    EXPECT_EQ(takeCompletions(), 1);
    EXPECT_EQ(progress(), annsProgress);
}

TEST_F(SignIn, AWipeLeavesANewPlayerHereAndOnline) {
    signIn();
    makeProgress();
    data->wipeProgress();
    expectNewPlayer();
    EXPECT_THAT(nodesOf(database->getUid()), ElementsAre("login", "opendlist")); // The fresh collection.
    // Starting again from the store shows that the wipe did not happen in memory alone.
    restart();
    expectNewPlayer();
}

TEST_F(SignIn, DeletionErasesTheDataThenTheAccountAfterAFreshSignIn) {
    signIn("ann");
    // Kept now, because the account is gone by the time its leftovers are searched for.
    const std::string uid = database->getUid();
    makeProgress();
    data->setNickname("Chef");
    device.set(1, "_nick", backend::Variant::Map{{"Chef", uid}, {"Cook", "other"}});
    // A day later the sign-in is no longer recent, so deletion first asks for a new one and the
    // game pauses meanwhile.
    setTime(device.nowMs + kDayMs);

    database->userDelete();
    database->saveData(RecordKind::CurTime); // As on a return from the provider's sign-in.
    device.pump();
    EXPECT_THAT(host.take(), ElementsAre("google"));
    EXPECT_TRUE(Director::getInstance()->isPaused());

    database->reAuth(backend::GoogleAuthProvider::GetCredential("ann"));
    device.pump(2);
    EXPECT_THAT(host.take(), ElementsAre("title"));
    EXPECT_FALSE(Director::getInstance()->isPaused());
    EXPECT_THAT(nodesOf(uid), ElementsAre("login"));
    EXPECT_EQ(device.get(1, "_nick"), json(R"({"Cook": "other"})"));

    signIn("ann");
    EXPECT_NE(database->getUid(), uid);
    expectNewPlayer();
}

TEST_F(SignIn, AFailedDeletionTellsThePlayerAndEndsAtTheTitle) {
    signIn("ann");
    data->setNickname("");
    // Another player's entry shows whether the nickname table survives a deletion by someone whose
    // own nickname is empty.
    device.set(1, "_nick/Cook", "other");
    setTime(device.nowMs + kDayMs);
    database->userDelete();
    device.pump();
    // A credential of another account makes the renewed sign-in fail, and the game must still
    // leave its pause.
    database->reAuth(backend::GoogleAuthProvider::GetCredential("somebody else"));
    device.pump();

    EXPECT_THAT(host.take(), ElementsAre("google", "title"));
    EXPECT_FALSE(Director::getInstance()->isPaused());
    EXPECT_EQ(database->getCurrentUser(), nullptr);
    EXPECT_NE(hands::findLabel("the account itself remains"), nullptr);
    EXPECT_EQ(device.get(1, "_nick/Cook"), "other");
}
