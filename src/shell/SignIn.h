// Signing in, and linking a guest's account to a provider.
#pragma once

#include <optional>
#include <string>

/// How a link request ended.
struct LinkResult {
    int error = 0; ///< A backend::AuthError.
    std::string message;
};

namespace GameUtil {

// Without a network these say so to the player. The providers answer with a token, and the scenes poll for
// the outcome. The first three return whether the sign-in has started, which the title's buttons and the
// sign-in before a deletion need to know.
bool loginFacebook();
bool loginGoogle();
bool loginGuest();
/// Never starts on this platform.
void loginApple();
constexpr bool enableAppleLogin() {
    return false;
}

/// Signs in with the token. For a user who is signed in it links the account, or confirms its deletion.
void loginFacebook(const std::string& token);
void loginGoogle(const std::string& token);
/// The provider's sign-in failed or was cancelled.
void loginFailed();

// Linking from the options: the first two ask the provider for a token, the next two take it.
void linkWithFacebook();
void linkWithGoogle();
void linkFacebook(const std::string& token);
void linkWithFacebook(const std::string& token);
void linkGoogle(const std::string& token);
/// The outcome of the latest of those links once it is known; it stays until the next link.
std::optional<LinkResult> getLinkResult();

/// Makes the activity forget its Google account, so that the player can choose another.
void logoutGoogle();

// The activity keeps the Facebook session and prepares Google's sign-in by itself, so these have nothing to
// do.
inline void initFirebaseGoogleLogin() {}
inline void getFacebookAccessToken() {}
inline void logoutFacebook() {}

} // namespace GameUtil
