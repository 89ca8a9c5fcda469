#pragma once

#include "framework/Dialogs.h"

// The restaurant's small dialogs. Each reports a GameLayerPopupCode, or Closed.

/// `prize` is the code to report when the player accepts.
void offerBalloon(const ui::Opener& opener, int prize);
void offerEvent(const ui::Opener& opener, int event);
/// The hint that the quest information shows: the quest's own text where the hint is absent or empty.
int questInfoText(int questId);
void showQuestInfo(const ui::Opener& opener, int questId);
void askForReview(const ui::Opener& opener);
/// For those who paid the old price of collecting all bags at once.
void showRefundNotice(const ui::Opener& opener);
