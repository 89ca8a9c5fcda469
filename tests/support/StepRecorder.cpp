/*
 * Turns callbacks from the database, the audio, the game state and the popups into short text
 * lines, kept in the order they arrive. One Listeners object is registered with all four sources
 * while a StepRecorder lives; its callbacks format a line and pass it to the recorder's note.
 * Paths are shortened on the way, but the JSON values printed behind them keep the real player id.
 * The lines functions copy the text out, whole or filtered by kind.
 */
#include "support/StepRecorder.h"

#include "framework/CommonPopup.h"
#include "platform/backend/Database.h"
#include "platform/engine/Audio.h"
#include "service/Json.h"
#include "state/GameData.h"
#include "state/StateObserver.h"
#include "state/StateUtil.h"
#include "state/UserDatabase.h"
#include "support/Hands.h"

#include <fmt/format.h>

#include <algorithm>

using backend::Variant;

namespace {

/// With the player's id as "uid".
std::string withUid(std::string text) {
    const std::string uid = UserDatabase::getInstance()->getUid();
    // An empty id would match at every position, so it is left alone. Stepping on by 3 skips the
    // "uid" just put in, so the search never looks at its own replacement.
    for (size_t at = 0; !uid.empty() && (at = text.find(uid, at)) != std::string::npos; at += 3)
        text.replace(at, uid.size(), "uid");
    return text;
}

/// Without the tree's name; its root reads "/".
std::string shortPath(const std::string& path) {
    // Cuts through the first slash, so "tree/money/gd" becomes "money/gd". A write to the root
    // therefore reads "update / {...}".
    const size_t slash = path.find('/');
    return slash == std::string::npos ? "/" : withUid(path.substr(slash + 1));
}

// Indexed by the number of the TimerId, so the order must follow that enum. The assertion below
// catches a missing name, but not two that are swapped.
constexpr const char* kTimerNames[] = {
    "ShopFreeGem",  "ShopVideoReward", "VillageShopRestock", "FreeRecruit",   "Balloon",
    "PackageOffer", "Critter",         "DarkCooldown",       "DarkRunning",   "SantaCooldown",
    "SantaRunning", "ContestTicket",   "CherryCooldown",     "CherryRunning", "SummerCooldown",
    "SummerRunning"};
static_assert(std::size(kTimerNames) == kTimerCount);

} // namespace

struct StepRecorder::Listeners : backend::WriteObserver, Audio::Observer, StateObserver, PopupObserver {
    explicit Listeners(StepRecorder& recorder) : recorder(recorder) {}

    void written(Kind kind, const std::string& path, const Variant& value) override {
        const std::string where = shortPath(path);
        switch (kind) {
        case Kind::Set:
            // Setting a null is how a removal arrives here, so it gets a word of its own.
            if (value.is_null()) return note(Write, "remove " + where);
            return note(Write, "set " + where + " " + service::toJson(value));
        case Kind::Update: return note(Write, "update " + where + " " + service::toJson(value));
        case Kind::Transaction: return note(Write, "transact " + where);
        }
    }

    void musicPlayed(const std::string& name, bool /*loop*/) override { note(Sound, "music " + name); }
    void effectPlayed(const std::string& name, bool loop) override {
        note(Sound, "sound " + name + (loop ? " loop" : ""));
    }

    void moneyChanged(MoneyType type, int64_t amount, std::string_view origin) override {
        std::string line = fmt::format("money {} {:+}", GameUtil::getMoneyTypeKey(type), amount);
        if (!origin.empty()) line += fmt::format(" {}", origin);
        note(Money, std::move(line));
    }
    void timerSet(TimerId id, int64_t dueMs) override {
        const int index = static_cast<int>(id);
        const std::string name =
            index >= 0 && index < kTimerCount ? kTimerNames[index] : std::to_string(index);
        // Relative to the server time at this moment: a timer due an hour ahead reads +3600000,
        // one already past reads negative.
        note(Timer, fmt::format("timer {} {:+}", name, dueMs - GameData::getInstance()->serverTime));
    }
    void drawTaken(int draw, bool scripted) override {
        note(Draw, fmt::format("draw {}{}", draw, scripted ? "" : " unscripted"));
    }

    void reported(const CommonPopup& /*popup*/, int code, int value) override {
        note(Popup, fmt::format("popupCallback {} {}", code, value));
    }
    void dismissed(const CommonPopup& popup) override { note(Popup, "dismiss " + hands::className(popup)); }
    void removed(const CommonPopup& popup) override { note(Popup, "remove " + hands::className(popup)); }

    void note(StepRecorder::Kind kind, std::string line) { recorder.note(kind, std::move(line)); }

    StepRecorder& recorder;
};

StepRecorder::StepRecorder() : listeners(std::make_unique<Listeners>(*this)) {
    backend::setWriteObserver(listeners.get());
    Audio::setObserver(listeners.get());
    StateObserver::install(listeners.get());
    PopupObserver::install(listeners.get());
}

StepRecorder::~StepRecorder() {
    // Clears the four observers rather than putting earlier ones back, and does so before the
    // listeners they point to are destroyed.
    backend::setWriteObserver(nullptr);
    Audio::setObserver(nullptr);
    StateObserver::install(nullptr);
    PopupObserver::install(nullptr);
}

std::vector<std::string> StepRecorder::lines() const {
    std::vector<std::string> all;
    for (const Entry& entry : noted)
        all.push_back(entry.line);
    return all;
}

std::vector<std::string> StepRecorder::lines(std::initializer_list<Kind> kinds) const {
    std::vector<std::string> chosen;
    // The result follows the order of the notes, not the order in which the kinds are given.
    for (const Entry& entry : noted)
        if (std::ranges::find(kinds, entry.kind) != kinds.end()) chosen.push_back(entry.line);
    return chosen;
}
