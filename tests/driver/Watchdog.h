#pragma once

#include "platform/engine/Engine.h"
#include "state/Codes.h"

/// The shown layers of the running scene that make up screens and popups, in drawing order.
std::vector<Layer*> shownLayers();
/// Whether it covers what lies below it, which a banner or an effect does not.
bool isPopup(const Layer* layer);

/// What must hold whatever the player does. It is asked after every action, and throws a ScriptError.
class Watchdog {
public:
    void check();

    /// For how many actions the same scene has been covered by a popup or a dialog.
    int actionsSinceBareScreen() const { return m_sinceBareScreen; }

private:
    void checkMoney();
    void checkTouchIsOn(const std::vector<Layer*>& layers);
    void checkScreenAnswers(const std::vector<Layer*>& layers);

    std::array<std::optional<int64_t>, kMoneyTypeCount> m_balances;
    Handle<Layer> m_switchedOff;
    int64_t m_switchedOffFrame = 0;
    std::string m_screen;
    int m_sinceChange = 0;
    int m_sinceBareScreen = 0;
};
