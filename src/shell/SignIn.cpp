/*
 * Runs sign-in, account linking and the sign-in that confirms a deletion. A request without a
 * token asks the activity for the provider's dialog, and the token comes back through the overload
 * that takes one. What the token then does depends on who is signed in and whether a deletion is
 * waiting. Links from the options keep their future in latestLink for the scenes to poll, while
 * links made through the login path report by message box.
 */
#include "shell/SignIn.h"

#include "platform/backend/Auth.h"
#include "platform/engine/Dialog.h"
#include "platform/engine/Log.h"
#include "shell/AndroidUtil.h"
#include "shell/Device.h"
#include "shell/Scenes.h"
#include "state/GameData.h"
#include "state/TextData.h"
#include "state/UserDatabase.h"
#include "text/shell.h"

#include <cstdio>

namespace GameUtil {
namespace {

using backend::Credential;
using backend::FacebookAuthProvider;
using backend::GoogleAuthProvider;

// Replaced by each new link; getLinkResult reads it only together with the user below.
backend::Future<void> latestLink;
std::string latestLinkUser; ///< Whose link that was.

UserDatabase& database() {
    return *UserDatabase::getInstance();
}

bool canReachAuth() {
    // The network check returns true when there is no connection and has then told the player,
    // hence the negation. The auth pointer may be null, and callers dereference it only after this
    // has passed.
    return !checkNetworkStateAddMessage() && database().auth;
}

void askProvider(const char* method) {
    database().socialLogin = true;
    AndroidUtil::callVoidFunc(method);
}

/// The scenes poll only while the state is pending, and a failed attempt has ended that.
void awaitSignIn(bool social) {
    // Both fields are set before the request goes out, so that a poll made right after it already
    // sees the pending state.
    database().socialLogin = social;
    GameData::getInstance()->loginState = LoginState::Pending;
}

void signIn(const Credential& credential) {
    awaitSignIn(true);
    database().auth->SignInWithCredential(credential);
}

void confirmDeletion(const Credential& credential) {
    // Cleared first, so that a later token or failure is not taken for part of this deletion.
    GameData::getInstance()->reLoginForDeletion = false;
    database().reAuth(credential);
    destroyProgress();
}

void linkAndTell(backend::User& user, const Credential& credential, int linkedText) {
    user.LinkWithCredential(credential).OnCompletion([linkedText](const backend::Future<void>& link) {
        // The progress display goes in either outcome, before a message box opens.
        destroyProgress();
        if (link.error() == backend::kAuthErrorNone) return messageBox(tr(linkedText), tr(Text::LinkedTitle));
        std::printf("Error %d: %s\n", link.error(), link.error_message());
        messageBox(link.error_message(), "Error");
        GameData::getInstance()->loginInProgress = false;
    });
}

void linkQuietly(const Credential& credential) {
    backend::User* user = database().getCurrentUser();
    // Without a user there is nothing to link, and the stored outcome stays as it was.
    if (!user) return;
    latestLink = user->LinkWithCredential(credential);
    latestLinkUser = user->uid();
}

} // namespace

bool loginFacebook() {
    if (checkNetworkStateAddMessage()) return false;
    askProvider("loginFacebook");
    return true;
}

bool loginGoogle() {
    if (!canReachAuth()) return false;
    askProvider("loginGoogle");
    return true;
}

bool loginGuest() {
    if (!canReachAuth()) return false;
    awaitSignIn(false);
    // Stays up after this returns; on the title it is taken down once the user's data has arrived.
    addProgress();
    database().auth->SignInAnonymously();
    return true;
}

void loginApple() {
    if (canReachAuth()) database().socialLogin = true;
}

void loginFacebook(const std::string& token) {
    // Failing before addProgress matters, because loginFailed does not take the progress display
    // down.
    if (!database().auth) return loginFailed();
    addProgress();
    const Credential credential = FacebookAuthProvider::GetCredential(token);
    backend::User* user = database().getCurrentUser();
    logInfo(user ? "current_user ok" : "current_user no");
    // Nobody signed in means a plain sign-in. With a user, a waiting deletion takes precedence
    // over linking.
    if (!user) return signIn(credential);
    if (GameData::getInstance()->reLoginForDeletion) {
        user->LinkWithCredential(credential); // the account has this provider already: nothing comes of it
        return confirmDeletion(credential);
    }
    linkAndTell(*user, credential, Text::FacebookLinked);
}

void loginGoogle(const std::string& token) {
    if (!canReachAuth()) return loginFailed();
    addProgress();
    const Credential credential = GoogleAuthProvider::GetCredential(token);
    backend::User* user = database().getCurrentUser();
    if (!user) return signIn(credential);
    if (GameData::getInstance()->reLoginForDeletion) return confirmDeletion(credential);
    // Only a guest's account is linked. For a user who already has a real account and no deletion
    // waiting, just the progress display is removed.
    if (user->is_anonymous()) return linkAndTell(*user, credential, Text::GoogleLinked);
    destroyProgress();
}

void loginFailed() {
    GameData* data = GameData::getInstance();
    data->loginInProgress = false;
    // A deletion waits for a fresh sign-in, so without one it is given up.
    if (data->reLoginForDeletion) database().abandonDeletion();
}

// A new request forgets the last outcome, which would otherwise be taken for its own.
void linkWithFacebook() {
    if (checkNetworkStateAddMessage()) return;
    latestLink = {};
    askProvider("linkFacebook");
}

void linkWithGoogle() {
    if (!canReachAuth()) return;
    latestLink = {};
    askProvider("linkGoogle");
}

void linkFacebook(const std::string& token) {
    linkQuietly(FacebookAuthProvider::GetCredential(token));
}

void linkWithFacebook(const std::string& token) {
    linkFacebook(token);
}

void linkGoogle(const std::string& token) {
    linkQuietly(GoogleAuthProvider::GetCredential(token));
}

std::optional<LinkResult> getLinkResult() {
    const backend::User* user = database().getCurrentUser();
    // The user is compared as well as the status: if A's link has completed and B then signs in, B
    // gets no result. The error is read only once the future is complete.
    if (!user || user->uid() != latestLinkUser || latestLink.status() != backend::kFutureStatusComplete)
        return std::nullopt;
    return LinkResult{latestLink.error(), latestLink.error_message()};
}

void logoutGoogle() {
    AndroidUtil::callVoidFunc("logoutGoogle");
}

} // namespace GameUtil
