#pragma once

#include "framework/CommonPopup.h"

class Spines;

/// The curtain over a slot's row between two floors. It reports its type while the row is covered.
class DungeonNextEffect : public CommonPopup, public SpinesDelegate {
public:
    static constexpr int kForward = 3;
    static constexpr int kBackward = 4;

    bool init() override;
    void animationEnd(const char* name) override;

    void setCallbackType(int type);
    void callStart();

private:
    Spines* skeleton = nullptr;
    int callbackType = kForward;
};
