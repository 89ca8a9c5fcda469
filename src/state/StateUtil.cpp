/*
 * Small stateless helpers: experience to level, clock and time text, and the key names under which
 * money and user data are stored.
 */
#include "state/StateUtil.h"

#include "platform/engine/Clock.h"
#include "state/SettingKeys.h"
#include "state/TextFormat.h"

#include <algorithm>
#include <cmath>

namespace {

// Indexed by the MoneyType code, so the order must follow the enum, and each code needs a name.
constexpr const char* kMoneyKeys[kMoneyTypeCount] = {"gd",   "md", "gm",    "candy",
                                                     "snow", "ct", "petal", "shell"};

constexpr const char* kUserKeys[kUserDataKeyCount] = {
    "openedDungeon", "dungeonStage", "av",           "as",          "heroCouponCnt", "LargeOrderCnt",
    "lastOpen",      "nickname",     "lv",           "exp",         "tutoStep",      "questStep",
    "questCnt",      "fortuneCnt",   "bannerFlag",   "truckLevel",  "pack",          "heroRate",
    "truckskin",     "review",       "buyGetBagAll", "cropRainCnt", "dataflag"};

template <typename Code, size_t Count>
std::string nameOf(Code code, const char* const (&names)[Count]) {
    // A negative code becomes a huge index here, so the one comparison below rejects it too.
    const auto index = static_cast<size_t>(code);
    return index < Count ? names[index] : "";
}

} // namespace

namespace GameUtil {

int getLevel(int exp) {
    // The division drops the remainder before the root is taken: 399 gives 3, root 1.7, level 2,
    // while 400 gives 4, root 2, level 3.
    return static_cast<int>(std::sqrt(std::max(exp, 0) / 100)) + 1;
}

int64_t getCurrentTimeSecond() {
    return Clock::nowMs() / kSecondMs;
}

std::string getTimeText(int64_t ms) {
    if (ms / kSecondMs == 0) return "0";
    const std::tm time = Clock::localTime(ms);
    return formatText("%d%02d%02d_%d%d", time.tm_year + int64_t{1900}, time.tm_mon + 1, time.tm_mday,
                      time.tm_hour, time.tm_min);
}

std::string getHeroNicknameKey(int heroSeq) {
    return SettingKey::HeroNicknamePrefix + std::to_string(heroSeq);
}

std::string getMoneyTypeKey(MoneyType type) {
    return nameOf(type, kMoneyKeys);
}

std::string getUserDataKeyName(UserDataKey key) {
    return nameOf(key, kUserKeys);
}

} // namespace GameUtil
