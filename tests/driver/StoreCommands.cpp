/*
 * Lets a script look at the stored data behind the game, compare it with memory, overwrite it and
 * corrupt it on purpose. Commands that address the database take a tree number and a path through
 * takeNode(), and their requests go through finished(), which steps the game until the answer is
 * there. So even a plain read lets game time pass and may change what is shown. Failures surface
 * as a ScriptError.
 */
#include "driver/Commands.h"
#include "platform/backend/App.h"
#include "platform/backend/Tree.h"
#include "platform/engine/Application.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Config.h"
#include "platform/engine/Files.h"
#include "platform/engine/Random.h"
#include "restaurant/GameScene.h"
#include "service/Coupons.h"
#include "service/Json.h"
#include "state/RecordSchema.h"
#include "state/UserDatabase.h"
#include "support/Hands.h"

#include <fmt/format.h>

#include <algorithm>

#include <random>

namespace {

using backend::Variant;

// Created at the first use and kept to the end of the program, so that all commands talk to the
// store through one instance.
backend::App& app() {
    static const std::unique_ptr<backend::App> instance = backend::App::Create();
    return *instance;
}

void replaceAll(std::string& text, const std::string& name, const std::function<std::string()>& value) {
    // Searches from the start after each replacement, so a value must not contain the name that it
    // replaces. The function is called once per occurrence, which means that a line without "$uid"
    // works with nobody signed in.
    for (size_t at = text.find(name); at != text.npos; at = text.find(name))
        text.replace(at, name.size(), value());
}

/// After a sign-out, the user that the script last asked about.
std::string signedInUser() {
    static std::string latest;
    backend::Auth* auth = backend::Auth::GetAuth(&app());
    // Refreshed whenever somebody is signed in. A script that wants to look at a player after
    // signing out must therefore have used "$uid" before.
    if (auth && auth->current_user()) latest = auth->current_user()->uid();
    if (latest.empty()) throw ScriptError("nobody is signed in");
    return latest;
}

/// Fills in the variables, and takes "N PATH" off the arguments.
backend::DatabaseReference takeNode(std::string& arguments) {
    // Done on the whole line before it is split, so the variables work in the path and in the JSON
    // or condition after it.
    replaceAll(arguments, "$uid", signedInUser);
    replaceAll(arguments, "$now", [] { return std::to_string(Clock::nowMs()); });
    const int tree = static_cast<int>(takeNumber(arguments));
    if (tree < 1 || tree > backend::kTreeCount) throw ScriptError("the database is 1, 2 or 3");
    const backend::Database* database = backend::Database::GetInstance(&app(), app().databaseUrl(tree));
    if (!database) throw ScriptError("the store is not open");
    return database->GetReference(takeWord(arguments));
}

template <class T>
backend::Future<T> finished(backend::Future<T> future) {
    // The answer arrives while the game runs, so it is stepped for at most one game second. A
    // request still pending then is treated like one that failed.
    for (int steps = 0; future.status() == backend::kFutureStatusPending && steps < hands::kStepsPerSecond;
         ++steps)
        hands::step();
    if (future.status() != backend::kFutureStatusComplete || future.error() != 0)
        throw ScriptError("the store refused");
    return future;
}

Variant read(const backend::DatabaseReference& node) {
    return finished(node.GetValue()).result()->value();
}

Variant parse(const std::string& json) {
    const std::optional<Variant> value = service::parseJson(json);
    if (!value) throw ScriptError("not JSON: " + json);
    return *value;
}

// Turns the rest of an expect line into a test to be run on each value read. The keywords and
// signs are tried first, and anything else must be JSON that equals the stored value.
std::function<bool(const Variant&)> expectation(std::string text) {
    if (text == "present") return [](const Variant& value) { return !value.is_null(); };
    if (text.starts_with("holds ")) {
        takeWord(text);
        // The element is itself read from the store, once, when the test is built. Later changes
        // to it do not count.
        return [element = read(takeNode(text))](const Variant& value) {
            return std::ranges::find(value.vector(), element) != value.vector().end();
        };
    }
    if (text.starts_with("size ")) {
        takeWord(text);
        return [size = static_cast<size_t>(takeNumber(text))](const Variant& value) {
            // A value is a map or a list and the other of the two is empty, so the sum is the size
            // of whichever it is.
            return value.map().size() + value.vector().size() == size;
        };
    }
    if (!text.starts_with('>') && !text.starts_with('<'))
        return [wanted = parse(text)](const Variant& value) { return value == wanted; };
    // The sign must stand apart from the number, as in "> 100". Both bounds are exclusive, and a
    // value that is no number fails either way.
    const bool above = takeWord(text) == ">";
    return [above, limit = takeNumber(text)](const Variant& value) {
        return value.is_numeric() && (above ? value.double_value() > limit : value.double_value() < limit);
    };
}

/// A line for each stored value that memory has otherwise.
std::string differences(const std::string& what, const Variant& held, const Variant& stored) {
    std::string lines;
    // Goes by the stored keys, so something that exists in memory alone is not reported.
    for (const auto& [key, value] : stored.map())
        if (held[key] != value)
            lines += fmt::format("\n{}/{} is {} in memory and {} in the store", what, key,
                                 service::toJson(held[key]), service::toJson(value));
    return lines;
}

/// What a player owns must not depend on whether the game has been closed in between. Expeditions, bounties
/// and timers are left out: memory may be ahead of them, and they catch up at the next launch.
void expectSaved() {
    using enum RecordKind;
    const auto stored = [](RecordKind kind) {
        return read(UserDatabase::getInstance()->getDatabaseChildUid(kind));
    };
    std::string unsaved = differences("money", GameData::getInstance()->moneyMap, stored(Money));
    for (const RecordKind kind :
         {Hero, Totem, Food, Ingredient, Recipe, Chef, Village, LargeOrder, VillageShop})
        withRecords(kind, [&](const auto& schema, auto& records) {
            for (const auto& [id, fields] : listElements(stored(kind))) {
                const auto* record = schema.find(records, id);
                // A stored count of 0 with no record in memory is the same as owning none, so it
                // is no difference.
                const bool ranOut = !record && fields["cnt"] == 0;
                if (!ranOut)
                    unsaved += differences(fmt::format("{}/{}", savename[static_cast<int>(kind)], id),
                                           record ? Variant(schema.encode(*record)) : Variant(), fields);
            }
        });
    // Thrown at the end, so that one failure lists all the differences and not just the first.
    if (!unsaved.empty()) throw ScriptError("not everything is saved" + unsaved);
}

using Nodes = std::vector<backend::DatabaseReference>;

// The node comes before its children and is added even when its value is null, so the list is
// never empty and damage() can take a remainder by its size.
void collectNodes(const backend::DatabaseReference& node, const Variant& value, Nodes& nodes) {
    nodes.push_back(node);
    for (const auto& [key, child] : backend::tree::orderedChildren(value))
        collectNodes(node.Child(key), *child, nodes);
}

/// Removes, mistypes or exaggerates that many of the player's stored values. Every kind of record is hit
/// equally often.
void damage(int count) {
    // Repeated entries are weights: null, which removes the value, is 3 of the 21 and so comes up
    // one time in seven. The others have the wrong type, or are numbers that are negative,
    // fractional or at the limits of 32 and 64 bits.
    constexpr const char* kNonsense[] = {"null",
                                         "null",
                                         "null",
                                         R"("text")",
                                         R"("")",
                                         "true",
                                         "[1,2]",
                                         R"({"a":1})",
                                         "0",
                                         "0",
                                         "-1",
                                         "7",
                                         "1000",
                                         "0.5",
                                         "1e300",
                                         "10010001",
                                         "10059999",
                                         "2147483647",
                                         "-2147483648",
                                         "9223372036854775807",
                                         "-9223372036854775807"};
    Nodes roots;
    for (int kind = 0; kind < kRecordKindCount; ++kind)
        roots.push_back(UserDatabase::getInstance()->getDatabaseChildUid(RecordKind{kind}));
    for (const char* shared : {"dresslist", "eventlog", "eventshop", "etcitem", "mailbox", "contest/rank"}) {
        // A named string, because takeNode() consumes its argument and fills in the user there.
        std::string place = fmt::format("2 {}/$uid", shared);
        roots.push_back(takeNode(place));
    }
    // Seeded by the run, so the same seed picks the same damage for the same stored data.
    std::mt19937 random(runSeed());
    while (count-- > 0) {
        // The root is drawn before the node within it, so a kind with a single value is hit as
        // often as one with hundreds.
        const backend::DatabaseReference& root = roots[random() % roots.size()];
        Nodes nodes;
        // Read afresh each round, as the damage before may have removed or replaced whole
        // branches. The node drawn may be the root, and then the entire record is overwritten.
        collectNodes(root, read(root), nodes);
        const backend::DatabaseReference& node = nodes[random() % nodes.size()];
        const char* nonsense = kNonsense[random() % std::size(kNonsense)];
        logInfo("damage: %s in %s of %s becomes %s", node.key().c_str(), node.GetParent().key().c_str(),
                root.GetParent().key().c_str(), nonsense);
        finished(node.SetValue(parse(nonsense)));
    }
}

} // namespace

void addStoreCommands(CommandTable& commands, Application& application) {
    commands["expect-saved"] = [&application](const std::string&) {
        // Outside the restaurant there is nothing to compare, and the command passes.
        if (!GameScene::running()) return;
        // The comparison stands between leaving and returning, so it judges the store as a player
        // who closes the game would leave it.
        application.applicationDidEnterBackground();
        expectSaved();
        application.applicationWillEnterForeground();
    };
    commands["get"] = [](std::string arguments) {
        fmt::print("{}\n", service::toJson(read(takeNode(arguments))));
    };
    commands["set"] = [](std::string arguments) {
        const backend::DatabaseReference node = takeNode(arguments);
        // Waits for the write to complete, so that the next command finds the new value.
        finished(node.SetValue(parse(arguments)));
    };
    commands["damage"] = [](std::string arguments) { damage(static_cast<int>(takeNumber(arguments))); };
    commands["expect-setting"] = [](std::string arguments) {
        // takeWord() leaves the rest of the line in the arguments, and that is the expected text,
        // spaces included.
        const std::string stored = Settings::getInstance()->getString(takeWord(arguments));
        if (stored != arguments) throw ScriptError("the setting is \"" + stored + '"');
    };
    commands["expect-file"] = [](std::string arguments) {
        const auto bytes = files::read(files::writablePath() + takeWord(arguments));
        if (!bytes) throw ScriptError("there is no such file");
        // Compared as text, so the size has to be written in plain digits: "0100" does not match
        // 100 bytes.
        if (std::to_string(bytes->size()) != arguments)
            throw ScriptError(fmt::format("it has {} bytes", bytes->size()));
    };
    commands["coupon"] = [](std::string arguments) {
        const std::string code = takeWord(arguments);
        const int type = static_cast<int>(takeNumber(arguments));
        const int value = static_cast<int>(takeNumber(arguments));
        // Opens the configured store directly and not through the game's database, and adds the
        // coupon in one write transaction.
        backend::Store store(Config::get().getString("store"));
        store.transact(backend::Store::Access::Write, [&] {
            service::addCoupon(store, code, {type, value});
        });
    };
    commands["expect"] = [](std::string arguments) {
        const backend::DatabaseReference node = takeNode(arguments);
        // Built before the first comparison, so a malformed condition fails at once and not after
        // the wait.
        const auto holds = expectation(arguments);
        const int64_t deadline = Clock::nowMs() + static_cast<int64_t>(kPatience * 1000);
        // The deadline, 30000 ms of game time ahead, is looked at only after a failed test. A
        // value that already fits passes without waiting, and the error shows the last value read.
        for (Variant value = read(node); !holds(value); value = read(node))
            if (Clock::nowMs() > deadline) throw ScriptError("the store holds " + service::toJson(value));
    };
}
