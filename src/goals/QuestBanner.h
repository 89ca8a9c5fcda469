#pragma once

#include "framework/CommonPopup.h"

/// The current quest, on a bar below the street.
class QuestBanner : public CommonPopup {
public:
    void check() {}
};
