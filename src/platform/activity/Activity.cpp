/*
 * Builds the table of Java-style methods that the game can call on the desktop, and offers the
 * texts and dialogs for them.
 */
#include "platform/activity/Activity.h"

#include "platform/engine/Dialog.h"

namespace activity {

Activity::Activity(Manifest givenManifest) : manifest(std::move(givenManifest)) {
    defineSignIn();
    defineBilling();
    defineAds();
    defineDevice();
    defineOutsideWorld();
    // Comes last, so the activity is reachable only once its methods are defined.
    java::setActivity(this);
}

Activity::~Activity() {
    // Another activity may have taken over by now, and must not be unset.
    if (java::cppCall() == this) java::setActivity(nullptr);
}

const java::Method* Activity::findMethod(std::string_view name, std::string_view signature) const {
    const auto found = methods.find(std::string(name).append(signature));
    return found == methods.end() ? nullptr : &found->second;
}

std::string Activity::say(Phrase phrase, const std::string& argument) const {
    constexpr std::string_view kPlaceholder = "%s";
    std::string text = manifest.phrase(phrase);
    // Only the first placeholder is replaced, and a phrase without one stays as it is.
    if (const size_t at = text.find(kPlaceholder); at != std::string::npos)
        text.replace(at, kPlaceholder.size(), argument);
    return text;
}

void Activity::tell(const std::string& title, const std::string& message) const {
    showDialog({.title = title, .message = message, .buttons = {say(Phrase::Ok)}});
}

} // namespace activity
