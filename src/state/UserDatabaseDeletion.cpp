/*
 * Erases the player's data and then the account, as a chain of asynchronous steps. userDelete
 * clears the online and local records and calls deleteAuth; if the service demands a recent
 * sign-in, reLogin starts one, and reAuth takes its credential and calls deleteAuth again. Success
 * and abandonDeletion both end in leaveForTitle, which resumes the director that userDelete
 * paused.
 */
#include "platform/engine/Dialog.h"
#include "platform/engine/Director.h"
#include "platform/engine/Log.h"
#include "state/DatabaseConnection.h"
#include "state/Internals.h"
#include "state/SaveData.h"
#include "state/StateHost.h"
#include "state/TextData.h"
#include "state/UserDatabase.h"
#include "text/state.h"

namespace {

using Result = backend::Future<void>;

void freeNickname(const backend::DatabaseReference& root, const std::string& nickname) {
    // An empty name or a slash would address some other node.
    if (nickname == kDefaultNickname || nickname.empty() || nickname.find('/') != std::string::npos) return;
    root.Child("_nick").Child(nickname).RemoveValue();
}

void leaveForTitle() {
    Director::getInstance()->resume();
    GameData::getInstance()->logOutReplaceTitle();
}

} // namespace

void UserDatabase::userDelete() {
    const StateGuard guard;
    GameData* data = GameData::getInstance();
    // Comes first, while memory still holds the nickname and db1Root still leads to the database.
    freeNickname(db1Root(), data->getNickname());
    GameData::resetUserDefault();
    resetData();
    goOffline(); // Nothing may write a record of this user again.
    SaveData::getInstance()->createSaveData();
    data->rebuild();
    // Without an account there is nothing to delete, so the director is not paused and the title
    // follows at once.
    if (!getCurrentUser()) return leaveForTitle();

    Director::getInstance()->pause();
    deleteAuth();
}

void UserDatabase::deleteAuth() {
    backend::User* user = getCurrentUser();
    if (!user) return;
    user->Delete().OnCompletion([this](const Result& result) {
        if (result.error() == backend::kAuthErrorNone) {
            logInfo("User deleted.");
            return leaveForTitle();
        }
        logError("Error %d: %s", result.error(), result.error_message());
        if (result.error() == backend::kAuthErrorRequiresRecentLogin)
            reLogin();
        else
            abandonDeletion();
    });
}

void UserDatabase::reLogin() {
    // Set before any provider's sign-in starts, so that it is already in place when that sign-in
    // answers.
    GameData::getInstance()->reLoginForDeletion = true;
    const backend::User* user = getCurrentUser();
    // Without a user the list is empty, and the loop falls through to abandonDeletion, as it does
    // when no known provider is found.
    for (const backend::UserInfo& provider :
         user ? user->provider_data() : std::vector<backend::UserInfo>()) {
        const auto is = [&](const char* name) {
            return provider.provider_id().find(name) != std::string::npos;
        };
        if (is("facebook")) return StateHost::get().loginFacebook();
        if (is("google")) return StateHost::get().loginGoogle();
        if (is("apple")) {
            StateHost::get().loginApple(); // No token ever follows on this platform.
            break;
        }
    }
    abandonDeletion();
}

void UserDatabase::reAuth(const backend::Credential& credential) {
    backend::User* user = getCurrentUser();
    if (!user) return;
    user->Reauthenticate(credential).OnCompletion([this](const Result& result) {
        if (result.error() != backend::kAuthErrorNone) {
            logError("reAuth error:%d", result.error());
            return abandonDeletion();
        }
        logInfo("User re-authenticated.");
        // The fresh sign-in lifts the refusal that led here, so the deletion is tried once more.
        deleteAuth();
    });
}

void UserDatabase::abandonDeletion() {
    messageBox(tr(Text::DeletionUnfinished), "Error");
    leaveForTitle();
}
