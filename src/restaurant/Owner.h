#pragma once

#include "framework/Delegates.h"
#include "platform/engine/Node.h"

class Spines;

/// The player's own figure, which idles, wears a dress and waves.
class Owner : public Node, public SpinesDelegate {
public:
    bool init() override;
    /// Every five seconds: may wave, once `startByeAni` has allowed it.
    virtual void updateSec(float dt);
    /// 1 faces right, anything else left.
    virtual void setDirection(int direction);
    void animationEnd(const char* name) override;

    /// A dress's skin.
    void setSkin(const std::string& skin);
    void startByeAni(bool armed) { waveArmed = armed; }
    void startByeAniWithoutTimer();
    /// The skeleton's, inside the figure's own 0.8.
    void setMainSpineScale(float scale);

private:
    Spines* figure = nullptr;
    bool waveArmed = false;
};
