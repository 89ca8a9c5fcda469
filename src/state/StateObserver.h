#pragma once

#include "state/Codes.h"

#include <cstdint>
#include <string_view>

/// Hears of every change of money and every timer set, as it is made, and of scripted draws. Tests use one; there is none by
/// default.
class StateObserver {
public:
    virtual ~StateObserver() = default;

    /// `origin` says what the change was, where the inventory knows: "spend", "event", or empty.
    virtual void moneyChanged(MoneyType type, int64_t amount, std::string_view origin) = 0;
    /// `dueMs` is on the server's clock.
    virtual void timerSet(TimerId id, int64_t dueMs) = 0;
    /// Told only while GameRandom plays a script: each draw taken, and whether it came from the script.
    virtual void drawTaken(int /*draw*/, bool /*scripted*/) {}

    /// Null when nobody listens. Not owned.
    static StateObserver* current() { return installed; }
    static void install(StateObserver* observer) { installed = observer; }

private:
    static inline StateObserver* installed = nullptr;
};
