// What a phone would send elsewhere ends here, in the log or in a dialog.

#include "platform/activity/Methods.h"
#include "platform/engine/Dialog.h"
#include "platform/engine/Log.h"
#include "platform/engine/Settings.h"

namespace activity {
namespace {
// openStorePelmorGame writes this flag and isInstallPelmorGame reads it, so both have to build the
// key here.
std::string installedKey(Text applicationId) {
    return "activity.installed." + applicationId;
}
} // namespace

// Registers the calls for analytics, notifications, scores, web addresses and other games. Most of
// them just log or show a dialog. Two keep state: reportScore fills bestScores for
// showLeaderBoard, and openStorePelmorGame sets a flag in the settings.
void Activity::defineOutsideWorld() {
    define("sendTrackEvent", [](Text event, Text category, Text label, Text value, int count) {
        logInfo("analytics: %s, %s, %s, %s, %d", event.c_str(), category.c_str(), label.c_str(),
                value.c_str(), count);
    });
    define("addLocalPush", [](Text text, int delaySeconds, int id) {
        logInfo("notification %d in %d s: %s", id, delaySeconds, text.c_str());
    });
    define("removeNotification", [] { logInfo("notifications removed"); });

    // The lambda copies the pointer to the literal, so each method still logs its own name after
    // the loop has ended.
    for (const char* name : {"googlePlayLogin", "googlePlayLogout"})
        define(name, [name] { logInfo("games service: %s", name); });
    define("showAchievement", [this] { tell(say(Phrase::Achievements), say(Phrase::NoAchievements)); });
    define("reportScore", [this](int board, int score) {
        logInfo("leaderboard %d: %d", board, score);
        // Keeps the best score of each board: 500 followed by 300 leaves 500.
        bestScores[board] = std::max(bestScores[board], score);
    });
    define("showLeaderBoard", [this] {
        std::string lines;
        // Boards count from 0 but are shown from 1, so board 0 appears as number 1. The line break
        // goes before each line except the first.
        for (const auto& [board, score] : bestScores)
            lines += (lines.empty() ? "" : "\n") + say(Phrase::Board, std::to_string(board + 1)) + ": " +
                     std::to_string(score);
        // No lines means that no score has been reported yet, and the dialog says so.
        tell(say(Phrase::Leaderboards), lines.empty() ? say(Phrase::NoScores) : lines);
    });

    define("openURL",
           [this](Text address) { tell(say(Phrase::AddressTitle), say(Phrase::AddressMessage, address)); });

    // Returns 1 or 0 rather than a bool, which would change the signature's ending from "I" to "Z"
    // and so the name that the method is found under.
    define("isInstallPelmorGame",
           [](Text id) { return Settings::getInstance()->getBool(installedKey(id)) ? 1 : 0; });
    define("openPelmorGame",
           [this](Text id) { tell(say(Phrase::StorePageTitle), say(Phrase::OtherGameMessage, id)); });
    define("openStorePelmorGame", [this](Text id) {
        showDialog({.title = say(Phrase::StorePageTitle),
                    .message = say(Phrase::StorePageMessage, id),
                    .buttons = {say(Phrase::Cancel), say(Phrase::Install)},
                    .onClose = [id](int button, Text) {
                        // Confirming records the id and nothing more; from then on
                        // isInstallPelmorGame answers 1 for it. The id is captured by copy, as the
                        // dialog closes after this call has returned.
                        if (button == kConfirmButton)
                            Settings::getInstance()->setBool(installedKey(id), true);
                    }});
    });
}

} // namespace activity
