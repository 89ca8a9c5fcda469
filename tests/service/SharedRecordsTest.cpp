/*
 * Checks the upkeep of the records that players share in database 2: the contest with its ranking,
 * the event goals and the mailboxes. The service functions work on a Store opened on the test
 * backend's own file, while the test plants and reads values through that backend. Times are
 * passed in as plain milliseconds, so days can go by without waiting.
 */
#include "service/SharedRecords.h"

#include "platform/backend/Recorder.h"
#include "platform/backend/TestBackend.h"

#include <gtest/gtest.h>

using namespace service;

namespace {

struct SharedRecordsTest : testing::Test {
    TestBackend device;
    backend::Store store{device.storeFile};
};

TEST_F(SharedRecordsTest, ContestRollsOverOncePerAbsence) {
    // A new contest counts seven days from the start of the current day: day 100 plus five seconds
    // ends at day 107.
    const int64_t end = keepContestRunning(store, 100 * kDayMs + 5000);
    EXPECT_EQ(end, 107 * kDayMs);
    EXPECT_EQ(device.get(2, "contest/boss"), json(R"({"type":0})"));

    device.set(2, "contest/rank/me", json(R"({"nick":"Me","score":70})"));
    device.set(2, "contest/rankMine/me/rank", 1);
    // One millisecond before the end nothing rolls over, so the score stays.
    EXPECT_EQ(keepContestRunning(store, end - 1), end);
    EXPECT_EQ(device.get(2, "contest/rank/me/score"), 70);

    // Day 122 is two periods late. The end moves in steps of seven days from 107 to 128, the first
    // one still ahead, yet the boss advances only once. The second pass finds the work done and
    // changes nothing.
    for (int process = 0; process < 2; ++process)
        EXPECT_EQ(keepContestRunning(store, end + 15 * kDayMs), 128 * kDayMs);
    // The old ranking moves to rankLast with the end of its contest, 107 days in milliseconds; the
    // new end is 128 days.
    EXPECT_EQ(device.get(2, "contest"), json(R"({"boss":{"type":1},"nextContest":{"resetTime":11059200000},
        "rankLast":{"me":{"nick":"Me","score":70},"resetDay":9244800000}})"));

    // Reaching the end exactly is enough to roll over. Three bosses take turns, so type 2 is
    // followed by 0.
    keepContestRunning(store, 128 * kDayMs);
    EXPECT_EQ(device.get(2, "contest/boss/type"), 2);
    keepContestRunning(store, 135 * kDayMs);
    EXPECT_EQ(device.get(2, "contest/boss/type"), 0);
}

TEST_F(SharedRecordsTest, EveryShownPlayerGetsARank) {
    // The tie at 900 shares rank 1, and 700 comes next as rank 2, not 3. The entry marked notshow
    // and the one that is no object get no rank and are not counted.
    device.set(2, "contest/rank", json(R"({"a":{"score":700},"b":{"score":900},"c":{"score":900},
        "cheat":{"score":9999,"notshow":1},"odd":"text"})"));
    keepContestRunning(store, kDayMs);
    EXPECT_EQ(device.get(2, "contest/rankMine"),
              json(R"({"a":{"rank":2},"b":{"rank":1},"c":{"rank":1},"rankCnt":3})"));
}

TEST_F(SharedRecordsTest, MalformedContestRecordsAreMended) {
    // The unreadable end starts a new contest, from day 1 to day 8, but does not count as a
    // rollover: the ranking stays in place.
    device.set(2, "contest",
               json(R"({"boss":"slime","nextContest":{"resetTime":"soon"},"rank":{"me":{"score":1}}})"));
    EXPECT_EQ(keepContestRunning(store, kDayMs), 8 * kDayMs);
    EXPECT_EQ(device.get(2, "contest/boss/type"), 0);
    EXPECT_EQ(device.get(2, "contest/rank/me/score"), 1);
}

TEST_F(SharedRecordsTest, NewGoalsReplaceOldOnesButNotTheOperators) {
    seedEventGoals(store, json(R"({"_dark_goal":[{"seq":1}],"_santa_goal":[{"seq":2}]})"));
    // Changes one list behind the seeder's back. The next seeding has to leave that list alone,
    // while the untouched one takes its new goals.
    device.set(2, "_santa_goal/0/seq", 9);
    seedEventGoals(store, json(R"({"_dark_goal":[{"seq":3}],"_santa_goal":[{"seq":4}]})"));
    EXPECT_EQ(device.get(2, "_dark_goal"), json(R"([{"seq":3}])"));
    EXPECT_EQ(device.get(2, "_santa_goal"), json(R"([{"seq":9}])"));
}

TEST_F(SharedRecordsTest, MailIsAppendedForKnownPlayersOnly) {
    // The mail needs a player the backend knows, so one signs in before any is sent.
    device.auth().SignInAnonymously();
    device.pump();
    const std::string uid = device.auth().current_user()->uid();
    sendMail(store, uid, {1002, 0, 50, "First"});
    sendMail(store, uid, {1009, 10050001, 1, "Second"});
    EXPECT_EQ(device.get(2, "mailbox/" + uid + "/mailbox"),
              json(R"([{"rewardType":1002,"rewardId":0,"rewardValue":50,"mailText":"First"},
                       {"rewardType":1009,"rewardId":10050001,"rewardValue":1,"mailText":"Second"}])"));
    EXPECT_THROW(sendMail(store, "nobody", {}), std::invalid_argument);
}

} // namespace
