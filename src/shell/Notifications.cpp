/*
 * Plans the reminders through the Android side: one for the dishes being cooked, one for each
 * village whose cooldown is running, and three at one, three and five days. Each goes through the
 * addLocalPush overload that takes a finished string, and carries its own id from PushId. Delays
 * are whole seconds counted from the server time in GameData.
 */
#include "shell/Notifications.h"

#include "platform/engine/Settings.h"
#include "shell/AndroidUtil.h"
#include "state/GameData.h"
#include "state/SettingKeys.h"
#include "state/TextData.h"
#include "text/common.h"
#include "text/shell.h"

#include <algorithm>

namespace GameUtil {
namespace {

enum PushId {
    PushCooked = 1,
    PushOneDay = 3,
    PushThreeDays = 4,
    PushFiveDays = 5,
    PushDarkVillage = 6,
    PushSantaVillage = 7,
};

constexpr int kDaySeconds = kDayMs / kSecondMs;
constexpr int kGraceSeconds = 60; // so that the thing is surely ready when the player looks

// A due time already past gives 0, which the callers take as nothing to announce. The upper bound
// leaves room for kGraceSeconds, so adding it can't overflow an int. With 90500 ms to go the
// result is 90.
int secondsUntil(int64_t dueMs) {
    const int64_t seconds = (dueMs - GameData::getInstance()->serverTime) / kSecondMs;
    return static_cast<int>(std::clamp<int64_t>(seconds, 0, INT32_MAX - kGraceSeconds));
}

// One reminder covers all chefs and follows the slowest: with 120 and 300 seconds left it comes
// after 360.
void remindOfCooking() {
    int longest = 0;
    for (const gmChefData& chef : GameData::getInstance()->chefs)
        if (chef.makeFoodId != 0 && chef.makeFoodId != ObjectId::StarterDish)
            longest = std::max(longest, secondsUntil(chef.targetSec));
    if (longest > 0) addLocalPush(Text::PushCooked, longest + kGraceSeconds, PushCooked);
}

void remindOfVillage(TimerId cooldown, int villageName, PushId id) {
    const int seconds = secondsUntil(GameData::getInstance()->getTimerDueTime(cooldown));
    if (seconds > 0) addLocalPush(tr(Text::PushVillageOpen, tr(villageName)), seconds + kGraceSeconds, id);
}

} // namespace

void makeLocalPush() {
    if (Settings::getInstance()->getInt(SettingKey::Notifications, 1) == 0) return;
    remindOfCooking();
    remindOfVillage(TimerId::DarkCooldown, Text::DarkVillage, PushDarkVillage);
    remindOfVillage(TimerId::SantaCooldown, Text::SantaVillage, PushSantaVillage);
    addLocalPush(Text::PushAwayOneDay, kDaySeconds, PushOneDay);
    addLocalPush(Text::PushAwayThreeDays, 3 * kDaySeconds, PushThreeDays);
    addLocalPush(Text::PushAwayFiveDays, 5 * kDaySeconds, PushFiveDays);
}

void removeLocalPush() {
    AndroidUtil::callVoidFunc("removeNotification");
}

void addLocalPush(const std::string& text, int seconds, int id) {
    AndroidUtil::callVoidFuncParamStringAndTwoInt("addLocalPush", text, seconds, id);
}

void addLocalPush(int textId, int seconds, int id) {
    addLocalPush(tr(textId), seconds, id);
}

} // namespace GameUtil
