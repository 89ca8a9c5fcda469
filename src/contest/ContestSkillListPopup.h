#pragma once

#include "framework/CommonPopup.h"

/// The passives that a party pools. Any touch closes it.
class ContestSkillListPopup : public CommonPopup {
public:
    bool init() override;
    void setHeroList(const std::vector<int>& seqs);
    void onTouchEnded(const Touch& touch) override;
    bool onBackKey() override;
};
