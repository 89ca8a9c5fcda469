#pragma once

#include "platform/backend/Future.h"

#include <vector>

namespace backend {

class Accounts;
class App;

enum InitResult { kInitResultSuccess = 0, kInitResultFailedMissingDependency = 1 };

enum AuthError {
    kAuthErrorNone = 0,
    kAuthErrorInvalidCredential = 4,
    kAuthErrorRequiresRecentLogin = 9,
    kAuthErrorCredentialAlreadyInUse = 10,
    kAuthErrorUserNotFound = 14,
    kAuthErrorProviderAlreadyLinked = 15,
    kAuthErrorNoSuchProvider = 16,
    kAuthErrorUserMismatch = 20,
};

/// Proof of an account with a provider. It keeps a digest of the token, never the token.
class Credential {
public:
    Credential() = default;
    Credential(std::string providerId, const std::string& token);

    const std::string& provider() const { return providerId; }
    bool is_valid() const { return !digest.empty(); }

private:
    friend class Accounts;
    std::string providerId;
    std::string digest;
};

struct FacebookAuthProvider {
    static constexpr const char* kProviderId = "facebook.com";
    static Credential GetCredential(const std::string& accessToken) { return {kProviderId, accessToken}; }
};

struct GoogleAuthProvider {
    static constexpr const char* kProviderId = "google.com";
    static Credential GetCredential(const std::string& idToken) { return {kProviderId, idToken}; }
};

/// One provider that a user can sign in with.
struct UserInfo {
    std::string providerId;
    const std::string& provider_id() const { return providerId; }
};

/// Whoever is signed in at the moment. Owned by its Auth.
class User {
public:
    std::string uid() const;
    bool is_anonymous() const { return provider_data().empty(); }
    /// The first provider's id, or "anonymous".
    std::string provider_id() const;
    /// In the order in which they were linked.
    std::vector<UserInfo> provider_data() const;

    /// The user keeps the uid.
    Future<void> LinkWithCredential(const Credential& credential);
    /// Invalid until a link has been asked for since the sign-in.
    Future<void> LinkWithCredentialLastResult() const;
    Future<void> Unlink(const std::string& providerId);
    Future<void> Reauthenticate(const Credential& credential);
    /// Signs the user out too. Fails for a provider's user who did not sign in within the last minutes.
    Future<void> Delete();

private:
    friend class App;
    friend class Auth;
    std::weak_ptr<Accounts> accounts;
};

/// Sign-in and sign-out. The current user is remembered between runs. Owned by its App.
class Auth {
public:
    /// Null, with `kInitResultFailedMissingDependency`, when the store could not be opened.
    static Auth* GetAuth(App* app, InitResult* result = nullptr);

    /// Null while nobody is signed in.
    User* current_user();

    Future<void> SignInAnonymously();
    /// The last results are invalid before the first attempt and after a sign-out.
    Future<void> SignInAnonymouslyLastResult() const;
    Future<void> SignInWithCredential(const Credential& credential);
    Future<void> SignInWithCredentialLastResult() const;
    void SignOut();

private:
    friend class App;
    User user;
};

} // namespace backend
