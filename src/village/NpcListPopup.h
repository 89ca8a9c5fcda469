#pragma once

#include "village/ResidentPopup.h"

/// Everybody who lives in the village.
class NpcListPopup : public ResidentPopup {
public:
    bool init() override;

private:
    void setScroll();
};
