/*
 * Forwards the game's calls on Auth and User to Accounts through a weak handle. While the backend
 * runs, Accounts holds all the state; once it has stopped, calls give empty strings, empty futures
 * or a null user instead of failing.
 */
#include "platform/backend/Auth.h"

#include "platform/backend/Accounts.h"
#include "platform/backend/Digest.h"

namespace backend {
namespace {

/// The answer of the accounts, or an empty one when the backend has stopped.
template <class Request>
auto ask(const std::weak_ptr<Accounts>& handle, Request request) {
    // The lock keeps Accounts alive until the request has returned.
    const auto accounts = handle.lock();
    // The fallback is a default value of the request's own result type, which also works for void,
    // as SignOut needs.
    return accounts ? request(*accounts) : decltype(request(*accounts))();
}

SignIn currentSignIn(const std::weak_ptr<Accounts>& handle) {
    // Returns a copy, because a reference into Accounts could dangle once the lock is released.
    return ask(handle, [](Accounts& all) { return all.current().value_or(SignIn()); });
}

} // namespace

// The digest is built from providerId, as `id` has been moved from by then; providerId therefore
// has to be declared first in the class. Including it keeps equal tokens of two providers apart.
// An empty token gives an empty digest.
Credential::Credential(std::string id, const std::string& token)
    : providerId(std::move(id)), digest(token.empty() ? "" : digestOf(providerId + '\n' + token)) {}

std::string User::uid() const {
    return currentSignIn(accounts).uid;
}

std::vector<UserInfo> User::provider_data() const {
    return currentSignIn(accounts).providers;
}

std::string User::provider_id() const {
    // Guests are answered first, as front() needs a list that is not empty. New links go to the
    // end, so Facebook followed by Google gives Facebook, until it is unlinked.
    return is_anonymous() ? "anonymous" : provider_data().front().providerId;
}

Future<void> User::LinkWithCredential(const Credential& credential) {
    return ask(accounts, [&](Accounts& all) { return all.link(credential); });
}

Future<void> User::LinkWithCredentialLastResult() const {
    return ask(accounts, [](Accounts& all) { return all.last.link; });
}

Future<void> User::Unlink(const std::string& providerId) {
    return ask(accounts, [&](Accounts& all) { return all.unlink(providerId); });
}

Future<void> User::Reauthenticate(const Credential& credential) {
    return ask(accounts, [&](Accounts& all) { return all.reauthenticate(credential); });
}

Future<void> User::Delete() {
    return ask(accounts, [](Accounts& all) { return all.deleteUser(); });
}

User* Auth::current_user() {
    // The pointer is the same for whoever is signed in, so it cannot show that the user has
    // changed; uid() can.
    return ask(user.accounts, [](Accounts& all) { return all.current().has_value(); }) ? &user : nullptr;
}

Future<void> Auth::SignInAnonymously() {
    return ask(user.accounts, [](Accounts& all) { return all.signInAsGuest(); });
}

Future<void> Auth::SignInAnonymouslyLastResult() const {
    return ask(user.accounts, [](Accounts& all) { return all.last.guest; });
}

Future<void> Auth::SignInWithCredential(const Credential& credential) {
    return ask(user.accounts, [&](Accounts& all) { return all.signInWith(credential); });
}

Future<void> Auth::SignInWithCredentialLastResult() const {
    return ask(user.accounts, [](Accounts& all) { return all.last.credential; });
}

void Auth::SignOut() {
    // The user is gone when this returns, though the file is removed later by the worker.
    ask(user.accounts, [](Accounts& all) { all.signOut(); });
}

} // namespace backend
