/*
 * Lets the player choose a name and claims it in the shared database. submit() checks the
 * characters and starts two reads, one of the taken names and one of the banned ones. update()
 * polls both on each tick, and only when both have succeeded and objection() finds nothing does
 * rename() write and the popup close. Until then `busy` marks the reads as running and touch is
 * off.
 */
#include "shell/NicknamePopup.h"

#include "state/GameData.h"
#include "state/TextData.h"
#include "state/UserDatabase.h"
#include "text/common.h"
#include "text/shell.h"

#include <algorithm>

namespace {

constexpr int kMaxLength = 16;

/// Each taken name, with its owner's user id.
backend::DatabaseReference takenNames() {
    return UserDatabase::getInstance()->db1Root().Child("_nick");
}

backend::DatabaseReference bannedNames() {
    return UserDatabase::getInstance()->db1Root().Child("_nickban");
}

} // namespace

bool NicknamePopup::init() {
    if (!TextEntryPopup::init()) return false;
    addForm(Text::Rename, Text::Confirm, 60, kMaxLength);
    addLine(Text::NicknamePrompt, ui::light(24), 134);
    scheduleUpdate();
    return true;
}

bool NicknamePopup::checkNick(const std::string& name) {
    constexpr std::string_view refused = ".$#[]/\x7f";
    return std::ranges::any_of(name, [&](char c) {
        // The cast matters for UTF-8: where char is signed, a byte such as 0xEA is negative and
        // would count as a control character, which would refuse every Korean name.
        return static_cast<unsigned char>(c) < ' ' || refused.find(c) != std::string_view::npos;
    });
}

void NicknamePopup::submit(const std::string& text) {
    if (checkNick(text)) return messageBox(tr(Text::NicknameBadCharacter), "");
    name = text;
    takenRead = takenNames().Child(name).GetValue();
    bannedRead = bannedNames().Child(name).GetValue();
    busy = true;
    setTouchEnabled(false); // the name stays as it was sent until the answer
}

void NicknamePopup::update(float) {
    using enum backend::FutureStatus;
    if (!busy || takenRead.status() == kFutureStatusPending || bannedRead.status() == kFutureStatusPending)
        return;
    busy = false;
    // Unlocked before the results are looked at, so that after an error or a refusal the popup
    // stays open for another try.
    setTouchEnabled(true);

    if (takenRead.status() == kFutureStatusInvalid || bannedRead.status() == kFutureStatusInvalid)
        return logError("ERROR: GetValue() returned an invalid result.");
    // A failed read has no result to look at; objection() relies on both being there.
    if (!takenRead.result() || !bannedRead.result()) {
        const bool takenFailed = !takenRead.result(); // the log tells of that read only
        return logError("ERROR: GetValue() returned error %d: %s", takenFailed ? takenRead.error() : -1,
                        takenFailed ? takenRead.error_message() : "");
    }
    if (const char* reason = objection()) {
        logInfo("%s", reason);
        return messageBox(tr(Text::NicknameTaken), "");
    }
    rename();
    reportAndClose(returnCode);
}

const char* NicknamePopup::objection() const {
    if (takenRead.result()->exists()) return "nick exist";
    if (bannedRead.result()->exists()) return "nickban exist";
    // Reached when the player's present name has no entry among the taken ones; with an entry, the
    // first test has already refused it.
    return name == GameData::getInstance()->getNickname() ? "same name" : nullptr;
}

void NicknamePopup::rename() {
    logInfo("new nick:%s", name.c_str());
    GameData* data = GameData::getInstance();
    UserDatabase* database = UserDatabase::getInstance();
    // Read before setNickname() replaces it, as the old entry is looked up by this name below.
    const std::string oldName = data->getNickname();
    data->setNickname(name);
    database->saveUserData(UserDataKey::Nickname);
    database->saveDataDb2(SharedRecord::Nickname, 0, 0);

    backend::Variant::Map changes{{name, database->getUid()}};
    // The old name is used as a key only if it can be one: the default name, an empty one and one
    // with refused characters are left out.
    const bool wasRegistered = oldName != kDefaultNickname && !oldName.empty() && !checkNick(oldName);
    if (wasRegistered) changes[oldName] = backend::Variant::Null();
    // One update claims the new name and frees the old, since a null value deletes its key: going
    // from "Wok" to "Pan" sends Pan with the user id and Wok with null.
    takenNames().UpdateChildren(changes);
}
