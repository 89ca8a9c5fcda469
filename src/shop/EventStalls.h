// What tells the four event villages' stalls apart, and the pieces that their popups share.
#pragma once

#include "framework/Ui.h"

namespace shop {

constexpr int kCostumesPerStall = 3;

struct EventStall {
    int titleText;
    int lockedText; ///< Why the festival's tabs are shut while it could be started.
    int package;    ///< A PackageIndex.
    int packageText;
    const char* packagePicture;
    int firstCostume; ///< The other dresses follow it.
};

/// Expects a valid SeasonalEvent.
const EventStall& stallOf(int event);

/// The event's currency.
Sprite* addEventCoin(Node* parent, int event, const ui::Place& place);
/// A plate with an amount of it. The coin stands `coinInset` in from the plate's right end, the amount in the
/// middle of the rest.
Sprite* addEventPrice(Node* parent, const char* plate, int event, int amount, const ui::Place& place,
                      float coinInset);
/// The frame of getEventPointFrame with what the player holds. Returns the counter; the frame is its parent.
Label* addEventPurse(Node* parent, int event, const ui::Place& place);
std::string eventCoinText(int event);
/// The size of an offer's name on its plate: Spanish names run long, and only the shorter ones keep 14.
float offerNameSize(const std::string& name);

} // namespace shop

namespace GameUtil {
/// The captioned frame for the player's event currency, without the amount.
Sprite* getEventPointFrame(int event);
} // namespace GameUtil
