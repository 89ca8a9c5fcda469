/*
 * Tests the stored tree and the events it sends. Writes go through references, and a Recorder
 * attached to a node notes added, changed and removed children. Events wait for a pump or a frame,
 * so a write by itself is silent. The number given to set(), get() and root() picks one of several
 * separate trees, and at() works in tree 1. json() builds values from text to keep the cases
 * readable.
 */
#include "Recorder.h"
#include "TestBackend.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace backend;

namespace {

struct DatabaseTest : testing::Test {
    DatabaseReference at(std::string_view path) { return device.root().Child(path); }

    TestBackend device;
    Recorder recorder;
};

TEST_F(DatabaseTest, ValuesKeepTheirTypesAcrossARestart) {
    // 2.0 must stay a floating-point number and not come back as an integer. The text holds a zero
    // byte, so its length is given. Its quote and SQL words must be stored as plain characters.
    const Variant record = Variant::Map{{"big", INT64_MAX},
                                        {"whole", 2.0},
                                        {"no", false},
                                        {"yes", true},
                                        {"empty", ""},
                                        {"text", std::string("김\0'; DROP TABLE leaves;--", 27)},
                                        {"list", std::vector{3, 1, 2}}};
    at("user/a").SetValue(record);
    device.restart();
    EXPECT_EQ(device.get(1, "user/a"), record);
    // The same path in another tree stays empty.
    EXPECT_EQ(device.get(2, "user/a"), Variant());
}

TEST_F(DatabaseTest, StoreAndListenersAgreeOnWhatAWriteDoes) {
    // A named path is replaced, not merged, so {"z":3} drops x and y. Null and empty containers
    // delete, and a parent left empty goes too. Keys that sort next to "a/", such as "a-" and
    // "a0", must survive the removal of a. A list is a node with the keys 0, 1 and so on: adding 2
    // to [5,6] lengthens it, removing 0 turns it into a map, and "01" is no index.
    const struct {
        const char *before, *update, *after;
    } cases[] = {
        {R"({"a":{"x":1,"y":2}})", R"({"a":{"z":3}})", R"({"a":{"z":3}})"},
        {R"({"a":{"x":1},"b":2})", R"({"/a/y":2,"b":null})", R"({"a":{"x":1,"y":2}})"},
        {R"({"a":1})", R"({"a/b/c":2})", R"({"a":{"b":{"c":2}}})"},
        {R"({"a":1})", R"({"a/b":null})", R"({"a":1})"},
        {R"({"a":{"x":1},"a-":2,"a0":3,"ab":4})", R"({"a":[]})", R"({"a-":2,"a0":3,"ab":4})"},
        {R"({"a":{"x":1}})", R"({"a/x":{"y":{}}})", "null"},
        {R"({"a":[5,6]})", R"({"a/2":7})", R"({"a":[5,6,7]})"},
        {R"({"a":[5,6]})", R"({"a/0":null})", R"({"a":{"1":6}})"},
        {R"({"a":[5]})", R"({"a/01":6})", R"({"a":{"0":5,"01":6}})"},
    };
    Variant heard;
    // Rebuilds the node from events alone. Nothing is cleared between cases, so the reset to the
    // next starting value has to arrive as events too.
    recorder.onEvent = [&](const DataSnapshot& child) {
        if (child.exists())
            heard.mutable_map()[child.key()] = child.value();
        else
            heard.mutable_map().erase(child.key());
    };
    at("node").AddChildListener(&recorder);
    for (const auto& [before, update, after] : cases) {
        device.set(1, "node", json(before));
        at("node").UpdateChildren(json(update).map());
        // Reading also delivers the waiting events, so it has to come before the comparison with
        // what was heard.
        EXPECT_EQ(device.get(1, "node"), json(after)) << before << " + " << update;
        EXPECT_EQ(heard.map(), json(after).map()) << before << " + " << update;
    }
}

TEST_F(DatabaseTest, HostileKeysAndValuesFailAndChangeNothing) {
    device.set(1, "kept", 1);
    const std::string keys[] = {"",     "a.b", "$",           "#",   "[",         "]",
                                "a//b", "a/",  "../accounts", "a\n", {"a\0b", 3}, std::string(5000, 'k')};
    // A bad key is refused at once, without a pump, wherever it stands: in the path, above a good
    // child, inside a value or beside a good key. In the last case the update fails as a whole,
    // and "kept" does not become 2.
    for (const std::string& key : keys) {
        EXPECT_EQ(at(key).SetValue(1).error(), kErrorInvalidKey) << key;
        EXPECT_EQ(at(key).Child("fine").GetValue().error(), kErrorInvalidKey) << key;
        EXPECT_EQ(at("kept").SetValue(Variant::Map{{key, 1}}).error(), kErrorInvalidKey) << key;
        EXPECT_EQ(device.root().UpdateChildren({{"kept", 2}, {key, 1}}).error(), kErrorInvalidKey) << key;
    }
    Variant deep = 1;
    // Builds a value nested a hundred levels deep, which is more than the database takes.
    for (int i = 0; i < 100; ++i)
        deep = Variant::Map{{"d", deep}};
    EXPECT_EQ(at("kept").SetValue(deep).error(), kErrorInvalidValue);
    EXPECT_EQ(at("kept").SetValue(std::nan("")).error(), kErrorInvalidValue);

    const auto everything = device.root().GetParent().GetValue();
    device.pump();
    EXPECT_EQ(everything.result()->value(), json(R"({"kept":1})"));
}

TEST_F(DatabaseTest, UnopenedAndOutlivedReferencesDoNothing) {
    // This reference stays behind from before the restart, with a listener still attached. It must
    // behave like one that was never opened: invalid futures and no write.
    const DatabaseReference outlived = at("a");
    outlived.AddChildListener(&recorder);
    device.restart();
    for (const DatabaseReference& reference : {DatabaseReference(), outlived}) {
        EXPECT_EQ(reference.Child("b").SetValue(1).status(), kFutureStatusInvalid);
        EXPECT_EQ(reference.GetValue().status(), kFutureStatusInvalid);
    }
    EXPECT_EQ(device.get(1, "a"), Variant());
}

TEST_F(DatabaseTest, AttachingDeliversStoredChildrenInOrderThenEchoes) {
    device.set(1, "hero/me", json(R"({"10":1,"9":2,"name":3})"));
    recorder.onEvent = [](const DataSnapshot& child) {
        EXPECT_EQ(child.GetReference().GetParent().key(), "me");
        EXPECT_EQ(child.GetReference().GetParent().GetParent().key(), "hero");
    };
    at("hero/me").AddChildListener(&recorder);
    device.pump();
    // Number keys come first and in numeric order, so 9 stands before 10, and names follow.
    EXPECT_EQ(recorder.take(), (Lines{"added 9 2", "added 10 1", "added name 3"}));

    at("hero/me/9").SetValue(5);
    at("hero/me/11").UpdateChildren({{"lv", 1}, {"exp", 0}});
    // "mean" begins with "me" but is a different node, so the listener must not hear of it.
    at("hero/mean/1").SetValue(1);
    at("hero/me/10").RemoveValue();
    EXPECT_TRUE(recorder.lines.empty());
    device.pump(2);
    EXPECT_EQ(recorder.take(), (Lines{"changed 9 5", R"(added 11 {"exp":0,"lv":1})", "removed 10"}));
}

TEST_F(DatabaseTest, TimestampGivesExactlyTwoEventsAndNeverTheOldValue) {
    // The first event carries an estimate from the local clock, the second the resolved time. In
    // the second launch 100 is already stored, yet the listener is told 200 straight away.
    for (const int launch : {100, 200}) {
        device.restart();
        device.nowMs = launch;
        const std::string time = std::to_string(launch);
        at("login/me").AddChildListener(&recorder);
        at("login/me/time").SetValue(ServerTimestamp());
        device.pump(3);
        EXPECT_EQ(recorder.take(), (Lines{"added time " + time, "changed time " + time}));
    }
    at("login/me/time").SetValue(ServerTimestamp());
    // The clock moves on between writing and resolving, which makes the estimate 200 and the
    // stored time 207 distinguishable.
    device.nowMs = 207;
    device.pump(3);
    EXPECT_EQ(recorder.take(), (Lines{"changed time 200", "changed time 207"}));
    EXPECT_EQ(device.get(1, "login/me/time"), 207);
}

TEST_F(DatabaseTest, EveryStoredChildComesBeforeTheResolvedTimestamp) {
    device.set(3, "food/me/7", 1);
    device.nowMs = 5;
    at("login/me").AddChildListener(&recorder);
    at("login/me/time").SetValue(ServerTimestamp());
    // Attached after the timestamp was written, yet its stored child has to arrive between the
    // estimate and the resolved time.
    device.root(3).Child("food/me").AddChildListener(&recorder);
    device.pump();
    EXPECT_EQ(recorder.take(), (Lines{"added time 5", "added 7 1", "changed time 5"}));
}

TEST_F(DatabaseTest, CallbacksMayWriteAndDetach) {
    device.set(1, "list", std::vector{1, 2, 3});
    Recorder copy;
    at("copy").AddChildListener(&copy);
    at("list").AddChildListener(&recorder);
    recorder.onEvent = [&](const DataSnapshot& child) {
        at("copy/first").SetValue(child.value());
        // Detaching inside the callback drops the events still waiting: three children are stored,
        // one is heard. The write made just before still reaches the other listener in the same
        // pump.
        at("list").RemoveAllChildListeners();
    };
    auto destroyed = std::make_unique<Recorder>();
    at("copy").AddChildListener(destroyed.get());
    // The recorder is destroyed while attached, and the pump below must not call it.
    destroyed.reset();
    device.pump();
    EXPECT_EQ(recorder.take(), Lines{"added 0 1"});
    EXPECT_EQ(copy.take(), Lines{"added first 1"});
}

// The game copies each echo of its money back into memory, so a late one would undo a payment.
TEST_F(DatabaseTest, EchoesNeverLagBehindTheGamesOwnWrites) {
    // A second connection to the same file, whose occasional writes compete with the game's.
    TestBackend operatorConsole(device.storeFile);
    int64_t gold = 0;
    recorder.onEvent = [&](const DataSnapshot& child) { gold = child.value().int64_value(); };
    at("money").AddChildListener(&recorder);
    for (int frame = 0; frame < 2000; ++frame) {
        device.service->beginFrame();
        // If the echo of 41 arrived after 42 had been written, gold would fall back to 41 and the
        // next frame would store 42 again. The final count would then miss 2000.
        at("money/gd").SetValue(++gold);
        device.service->endFrame();
        if (frame % 100 == 0) operatorConsole.set(1, "elsewhere", frame);
    }
    device.pump();
    EXPECT_EQ(gold, 2000);
}

TEST_F(DatabaseTest, ReadsSeeEarlierWritesOnlyAndCompleteLater) {
    at("a").SetValue(1);
    // Asked for between two writes, it gives the first one's value even though it completes after
    // the second was made.
    const auto read = at("a").GetValue();
    const auto absent = at("b").GetValue();
    at("a").SetValue(2);
    EXPECT_EQ(read.status(), kFutureStatusPending);
    device.pump();
    EXPECT_EQ(read.result()->value(), 1);
    // Reading a missing node is no error: the result keeps its key and reports that it does not
    // exist.
    EXPECT_EQ(absent.error(), 0);
    EXPECT_EQ(absent.result()->key(), "b");
    EXPECT_FALSE(absent.result()->exists());
}

TEST_F(DatabaseTest, QueryGivesTheLastChildrenByValue) {
    // Scores compare as numbers: b 80, e 80.5, a 900, c 1000, with d first for having none. As
    // text, 1000 would come before 80. The 5000 lies one level too deep to count.
    device.set(1, "rank",
               json(R"({"a":{"score":900,"nick":"A"},"b":{"score":80},"c":{"score":1000},"d":{"nick":"D"},
                                   "e":{"score":80.5,"old":{"score":5000}}})"));
    // A node whose name merely begins with "rank" must not enter the result.
    device.set(1, "rankLast/z/score", 9999);
    for (const auto& [limit, expected] :
         std::map<size_t, std::string>{{2, "ac"}, {4, "beac"}, {50, "dbeac"}}) {
        const auto read = at("rank").OrderByChild("score").LimitToLast(limit).GetValue();
        device.pump();
        std::string keys;
        for (const DataSnapshot& child : read.result()->children())
            keys += child.key();
        EXPECT_EQ(keys, expected);
        EXPECT_EQ(read.result()->Child("a").Child("nick").value(), "A");
    }
}

} // namespace
