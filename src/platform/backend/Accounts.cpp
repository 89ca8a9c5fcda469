/*
 * Runs sign-in, linking and deletion as operations on the store worker. Each request passes an
 * operation to start(), which applies it to a copy of the current sign-in, with write access to
 * the store. On success the device's file is updated first; then the completion callback updates
 * `signIn` and settles the promise. Signing out takes effect at once, and the signOuts counter
 * stops results of earlier requests from signing the user back in.
 */
#include "platform/backend/Accounts.h"

#include <algorithm>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <unistd.h>

namespace backend {
namespace {

std::string userPath(const std::string& uid) {
    return "accounts/users/" + uid;
}
std::string identitiesPath(const std::string& uid) {
    return userPath(uid) + "/identities";
}
std::string ownerPath(const std::string& digest) {
    return "accounts/identities/" + digest;
}

std::string createUser(Store& store, int64_t now) {
    const std::string uid = randomId();
    // This entry is what makes the user exist for userExists(), as a guest has no identities to
    // store.
    store.set(userPath(uid) + "/created", now);
    return uid;
}

std::vector<UserInfo> providersOf(Store& store, const std::string& uid) {
    const Variant identities = store.get(identitiesPath(uid));
    std::vector<UserInfo> providers;
    for (const Variant& identity : identities.vector())
        providers.push_back({identity["provider"].string_value()});
    return providers;
}

bool hasProvider(Store& store, const std::string& uid, const std::string& providerId) {
    return std::ranges::count(providersOf(store, uid), providerId, &UserInfo::providerId) > 0;
}

// Writes the link in both directions: the user's list serves providersOf(), and the owner entry
// lets signInWith() find the uid from a digest. The two have to change together.
void addIdentity(Store& store, const std::string& uid, const std::string& providerId,
                 const std::string& digest) {
    Variant identities = store.get(identitiesPath(uid));
    identities.mutable_vector().push_back(Variant::Map{{"provider", providerId}, {"digest", digest}});
    store.set(identitiesPath(uid), identities);
    store.set(ownerPath(digest), uid);
}

// Drops the provider's identities from the list and clears their owner entries, so that the
// credential can be used for another account.
void removeIdentity(Store& store, const std::string& uid, const std::string& providerId) {
    const Variant identities = store.get(identitiesPath(uid));
    Variant::Vector kept;
    for (const Variant& identity : identities.vector()) {
        if (identity["provider"] != providerId)
            kept.push_back(identity);
        else
            store.apply({ownerPath(identity["digest"].string_value()), {}});
    }
    store.set(identitiesPath(uid), kept);
}

const char* describe(AuthError error) {
    switch (error) {
    case kAuthErrorInvalidCredential: return "The credential is not valid.";
    case kAuthErrorRequiresRecentLogin: return "Please sign in again before doing this.";
    case kAuthErrorCredentialAlreadyInUse: return "This credential already belongs to another account.";
    case kAuthErrorProviderAlreadyLinked: return "The account is already linked to this provider.";
    case kAuthErrorNoSuchProvider: return "The account is not linked to this provider.";
    case kAuthErrorUserMismatch: return "This credential does not belong to the signed-in account.";
    default: return "The account no longer exists.";
    }
}

/// A guest has no other way back to the progress, so the file is replaced whole and flushed.
void remember(const std::filesystem::path& file, const SignIn& signIn) {
    std::error_code ignored;
    // Nobody is signed in, so the file goes. That it may already be missing does not matter.
    if (signIn.uid.empty()) {
        std::filesystem::remove(file, ignored);
        return;
    }
    std::filesystem::create_directories(file.parent_path(), ignored);
    const std::string text = signIn.uid + ' ' + std::to_string(signIn.timeMs) + '\n';
    // The draft lies in the same folder, so the rename replaces the file in one step, and an
    // interrupted write leaves the old sign-in intact.
    const std::string draft = file.string() + ".new";
    const int out = ::open(draft.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, S_IRUSR | S_IWUSR);
    // The order matters: the data is flushed before the rename, so the final name does not point
    // to unwritten content. A short write counts as a failure.
    const bool stored = out >= 0 && ::write(out, text.data(), text.size()) == std::ssize(text) &&
                        ::fsync(out) == 0 && ::rename(draft.c_str(), file.c_str()) == 0;
    // Saved now because close() may overwrite errno.
    const int error = errno;
    if (out >= 0) ::close(out);
    if (!stored) throw StoreError(StoreError::Unwritable, file.string() + ": " + std::strerror(error));

    // Flushing the folder makes the rename itself last through a power cut. A failure here is
    // ignored, as the file is already in place.
    if (const int folder = ::open(file.parent_path().c_str(), O_RDONLY | O_CLOEXEC); folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
}

} // namespace

bool userExists(Store& store, const std::string& uid) {
    // The uid may come from a file, so it is checked as a key before it becomes part of a path.
    return tree::isValidKey(uid) && !store.read(userPath(uid)).is_null();
}

std::filesystem::path Accounts::signInFile(Store& store, const std::filesystem::path& userDirectory) {
    const std::string id = store.read("store/id").string_value();
    // A store without a usable id shares the name "sign-in-store".
    return userDirectory / ("sign-in-" + (tree::isValidKey(id) ? id : "store"));
}

std::optional<SignIn> Accounts::recall(Store& store, const std::filesystem::path& file) {
    SignIn signIn;
    // The file holds the uid, a space and the time. If it is missing, the uid stays empty.
    // Providers are not in the file and are read from the store below.
    std::ifstream(file) >> signIn.uid >> signIn.timeMs;
    if (!userExists(store, signIn.uid)) return std::nullopt;
    signIn.providers = providersOf(store, signIn.uid);
    return signIn;
}

Future<void> Accounts::signInAsGuest() {
    // A repeated call while the first is pending gets the same future, so that it does not create
    // a second guest.
    if (last.guest.status() == kFutureStatusPending) return last.guest;
    return last.guest = start([now = clock()](Store& store, SignIn& user) {
               // An existing guest keeps the uid. A user with a provider, a deleted user or nobody
               // gets a new guest account.
               const bool isGuest = userExists(store, user.uid) && user.providers.empty();
               if (!isGuest) user = {createUser(store, now), now, {}};
               return kAuthErrorNone;
           });
}

Future<void> Accounts::signInWith(const Credential& credential) {
    return last.credential = start([credential, now = clock()](Store& store, SignIn& user) {
               if (!credential.is_valid()) return kAuthErrorInvalidCredential;
               // Replaces the current user without merging anything; link() is the way to attach a
               // credential to the account in use. An unknown digest gives an empty uid, and a new
               // account is created for it.
               user = {store.read(ownerPath(credential.digest)).string_value(), now, {}};
               if (user.uid.empty()) {
                   user.uid = createUser(store, now);
                   addIdentity(store, user.uid, credential.provider(), credential.digest);
               }
               return kAuthErrorNone;
           });
}

Future<void> Accounts::link(const Credential& credential) {
    return last.link = startForUser([credential, now = clock()](Store& store, SignIn& user) {
               if (!credential.is_valid()) return kAuthErrorInvalidCredential;
               // Checked before the owner, so linking the same credential twice reports the
               // provider as already linked, not the credential as in use.
               if (hasProvider(store, user.uid, credential.provider()))
                   return kAuthErrorProviderAlreadyLinked;
               if (!store.read(ownerPath(credential.digest)).is_null())
                   return kAuthErrorCredentialAlreadyInUse;
               addIdentity(store, user.uid, credential.provider(), credential.digest);
               // Linking shows a credential, so it also renews the time that deleteUser() checks.
               user.timeMs = now;
               return kAuthErrorNone;
           });
}

Future<void> Accounts::unlink(const std::string& providerId) {
    // Removing the last provider leaves the user signed in under the same uid, now as a guest.
    return startForUser([providerId](Store& store, SignIn& user) {
        if (!hasProvider(store, user.uid, providerId)) return kAuthErrorNoSuchProvider;
        removeIdentity(store, user.uid, providerId);
        return kAuthErrorNone;
    });
}

Future<void> Accounts::reauthenticate(const Credential& credential) {
    return startForUser([credential, now = clock()](Store& store, SignIn& user) {
        if (!credential.is_valid()) return kAuthErrorInvalidCredential;
        // A credential that belongs to nobody has no owner entry and is a mismatch too.
        if (store.read(ownerPath(credential.digest)) != user.uid) return kAuthErrorUserMismatch;
        user.timeMs = now;
        return kAuthErrorNone;
    });
}

Future<void> Accounts::deleteUser() {
    return startForUser([now = clock()](Store& store, SignIn& user) {
        // A guest could never sign in again, and so is not asked to.
        const std::vector<UserInfo> providers = providersOf(store, user.uid);
        // With now at 1000000 the limit is 700000: a sign-in at 699999 has to be repeated, one at
        // 700000 is recent enough.
        if (!providers.empty() && user.timeMs < now - kRecentSignInMs) return kAuthErrorRequiresRecentLogin;
        // The identities go before the user, because the list that names their owner entries lies
        // below the user's path.
        for (const UserInfo& provider : providers)
            removeIdentity(store, user.uid, provider.providerId);
        store.apply({userPath(user.uid), {}});
        // The empty uid tells start() to remove the file and forget the sign-in.
        user = {};
        return kAuthErrorNone;
    });
}

void Accounts::signOut() {
    // Has to come first, since start() copies `signIn`: with nobody in it, the empty operation
    // ends by removing the file.
    forget();
    start([](Store&, SignIn&) { return kAuthErrorNone; });
}

void Accounts::forget() {
    signIn.reset();
    // The next user should not find the results of the previous one.
    last = {};
    ++signOuts;
}

Future<void> Accounts::startForUser(Operation operation) {
    // Checked when the operation runs, not when it is requested, as an earlier operation may have
    // deleted the user. With nobody signed in the answer is kAuthErrorUserNotFound as well.
    return start([operation = std::move(operation)](Store& store, SignIn& user) {
        return userExists(store, user.uid) ? operation(store, user) : kAuthErrorUserNotFound;
    });
}

Future<void> Accounts::start(Operation operation) {
    using Result = std::pair<AuthError, SignIn>;
    const Promise<void> promise;
    // The job gets copies of the sign-in and the path, so it reads no member of Accounts. It
    // starts from the sign-in at the time of the request, not from the result of one still
    // waiting.
    worker.add(
        Store::Access::Write,
        [operation = std::move(operation), before = signIn.value_or(SignIn()), file = file](Store& store) {
            SignIn user = before;
            const AuthError error = operation(store, user);
            // A failed operation leaves the file as it was. After a success the providers are read
            // again, as the operations change them in the store and not in `user`.
            if (error == kAuthErrorNone) {
                if (!user.uid.empty()) user.providers = providersOf(store, user.uid);
                remember(file, user);
            }
            return Result(error, user);
        },
        [this, promise, signOutsBefore = signOuts](Result result) {
            auto& [error, user] = result;
            if (error != kAuthErrorNone) return promise.fail(error, describe(error));
            // If the count was 0 at the request and a sign-out has made it 1, the result no longer
            // touches `signIn`, yet the promise still succeeds.
            if (signOuts == signOutsBefore) {
                // The uid is empty after a deletion or a sign-out. signOut() has already called
                // forget(), so `signIn` is normally empty then and the count does not rise twice.
                if (!user.uid.empty())
                    signIn = std::move(user);
                else if (signIn)
                    forget();
            }
            promise.succeed();
        });
    return promise.future();
}

} // namespace backend
