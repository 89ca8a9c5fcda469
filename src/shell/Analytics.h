#pragma once

#include <string>

/// The first steps of a new player. Each name is also the local setting that says it was sent.
namespace FunnelEvent {
constexpr const char* LogoStart = "00_LogoStart";
constexpr const char* LoginButtonClick = "02_LoginButtonClick";
constexpr const char* PrologueStart = "03_PrologueStart";
constexpr const char* TutorialStart = "04_TutorialStart";
constexpr const char* FirstCustomer = "05_FirstCustomer";
constexpr const char* AddHero = "06_AddHero01";
constexpr const char* ManageHero = "07_ManageHero";
constexpr const char* BringBag = "08_BringBag";
constexpr const char* MakingFood = "09_MakingFood";
constexpr const char* TutorialComplete = "10_TutorialComplete";
} // namespace FunnelEvent

namespace GameUtil {

void sendTrackEvent(const std::string& event, const std::string& category, const std::string& label,
                    const std::string& value, int count = 1);
/// Sends a FunnelEvent, once for each installation.
void sendTrackAnalyticsEvent(const std::string& event, const std::string& value = "");

} // namespace GameUtil
