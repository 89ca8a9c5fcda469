/*
 * Signs in to Facebook and Google with a local account name instead of a network. Each login or
 * link call opens the same chooser, which turns the typed name into a token and posts it to the
 * native given for that call. Cancelling posts nativeLoginFail, for a link as well as for a login.
 */
#include "platform/activity/Methods.h"
#include "platform/backend/Digest.h"
#include "platform/engine/Dialog.h"
#include "platform/engine/Settings.h"

namespace activity {
namespace {

using TokenNative = std::function<void(Text)> java::Natives::*;

constexpr const char* kFirstAccountName = "player";

std::string lastNameKey(Text provider) {
    return "activity.account." + provider;
}

// Strips spaces at both ends but not inside: "  Ann Lee " gives "Ann Lee". Text of spaces alone
// gives an empty string.
std::string trimmed(Text text) {
    const size_t first = text.find_first_not_of(' ');
    return first == std::string::npos ? "" : text.substr(first, text.find_last_not_of(' ') - first + 1);
}

/// Shows the chooser until it is cancelled or given a name.
void chooseAccount(const Dialog& chooser, Text provider, TokenNative onToken) {
    Dialog dialog = chooser;
    dialog.textField = Settings::getInstance()->getString(lastNameKey(provider), kFirstAccountName);
    // Captures copies, since the dialog closes after this function has returned. The chooser is
    // kept without this onClose, so that it can be opened again.
    dialog.onClose = [=](int button, Text typed) {
        if (button != kConfirmButton) return postNative(&java::Natives::nativeLoginFail);
        const std::string name = trimmed(typed);
        // A blank name opens the chooser again, and nothing is posted to the game yet.
        if (name.empty()) return chooseAccount(chooser, provider, onToken);
        Settings::getInstance()->setString(lastNameKey(provider), name);
        // The token is made from provider and name alone, so the same name leads back to the same
        // account. Including the provider keeps Facebook's "Ann" apart from Google's.
        postNative(onToken, backend::digestOf("local account\n" + provider + '\n' + name));
    };
    showDialog(std::move(dialog));
}

} // namespace

void Activity::defineSignIn() {
    const auto defineChooser = [this](Text method, Text provider, TokenNative onToken) {
        define(method, [this, provider, onToken] {
            chooseAccount({.title = say(Phrase::SignInTitle, provider),
                           .message = say(Phrase::SignInMessage),
                           .buttons = {say(Phrase::Cancel), say(Phrase::SignIn)}},
                          provider, onToken);
        });
    };
    defineChooser("loginFacebook", "Facebook", &java::Natives::nativeFacebookLoginSuccess);
    defineChooser("loginGoogle", "Google", &java::Natives::nativeGoogleLoginSuccess);
    defineChooser("linkFacebook", "Facebook", &java::Natives::nativeFacebookLinkSuccess);
    defineChooser("linkGoogle", "Google", &java::Natives::nativeGoogleLinkSuccess);
    // Forgets the suggested name, so the next Google chooser offers "player" again.
    define("logoutGoogle", [] { Settings::getInstance()->remove(lastNameKey("Google")); });
}

} // namespace activity
