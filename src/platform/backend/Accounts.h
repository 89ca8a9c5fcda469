#pragma once

#include "platform/backend/Auth.h"
#include "platform/backend/StoreWorker.h"

namespace backend {

/// Who is signed in on this device.
struct SignIn {
    std::string uid;
    int64_t timeMs = 0; ///< When a credential was last shown.
    std::vector<UserInfo> providers;
};

bool userExists(Store& store, const std::string& uid);

/// The engine thread's side of the accounts, behind `Auth` and `User`.
///
/// In the store, accounts/users/<uid> holds {created, identities: [{provider, digest}]} and
/// accounts/identities/<digest> the uid. The device remembers its sign-in in a file of its own.
class Accounts {
public:
    /// How long after a sign-in a provider's user may still be deleted.
    static constexpr int64_t kRecentSignInMs = 5 * 60 * 1000;

    /// A device has one such file for each store that it has used.
    static std::filesystem::path signInFile(Store& store, const std::filesystem::path& userDirectory);
    /// Nothing when the file is missing or its user has been deleted.
    static std::optional<SignIn> recall(Store& store, const std::filesystem::path& file);

    Accounts(StoreWorker& worker, std::function<int64_t()> clock, std::filesystem::path file,
             std::optional<SignIn> signIn)
        : worker(worker), clock(std::move(clock)), file(std::move(file)), signIn(std::move(signIn)) {}

    const std::optional<SignIn>& current() const { return signIn; }

    Future<void> signInAsGuest();
    Future<void> signInWith(const Credential& credential);
    Future<void> link(const Credential& credential);
    Future<void> unlink(const std::string& providerId);
    Future<void> reauthenticate(const Credential& credential);
    Future<void> deleteUser();
    void signOut();

    struct LastResults {
        Future<void> guest, credential, link;
    } last;

private:
    /// Changes the store and the given sign-in (an empty uid is nobody), or returns why it cannot.
    using Operation = std::function<AuthError(Store&, SignIn&)>;

    Future<void> start(Operation operation);
    /// For an operation that needs the user to exist still.
    Future<void> startForUser(Operation operation);
    void forget();

    StoreWorker& worker;
    std::function<int64_t()> clock;
    std::filesystem::path file;
    std::optional<SignIn> signIn;
    int signOuts = 0;
};

} // namespace backend
