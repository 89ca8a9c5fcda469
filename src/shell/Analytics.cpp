/*
 * Passes tracking events to the activity through AndroidUtil, with a local setting per funnel
 * event to hold back repeats.
 */
#include "shell/Analytics.h"

#include "platform/engine/Log.h"
#include "platform/engine/Settings.h"
#include "shell/AndroidUtil.h"
#include "shell/Device.h"

void GameUtil::sendTrackEvent(const std::string& event, const std::string& category, const std::string& label,
                              const std::string& value, int count) {
    AndroidUtil::callSendTrackEvent("sendTrackEvent", event, category, label, value, count);
}

void GameUtil::sendTrackAnalyticsEvent(const std::string& event, const std::string& value) {
    Settings* settings = Settings::getInstance();
    if (settings->getInt(event) != 0) return;
    logInfo("name:%s", event.c_str());
    sendTrackEvent(event, "Analytics2", getAppVersion(), value.empty() ? "test" : value);
    // Marked only after sending and flushed at once, so the mark does not wait for some later
    // save.
    settings->setInt(event, 1);
    settings->flush();
}
