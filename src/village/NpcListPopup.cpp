/*
 * Shows a window with a card for each active villager. `init` builds the window and an empty list,
 * then `setScroll` fills it; taps, talks and gifts are handled by the base class.
 */
#include "village/NpcListPopup.h"

#include "state/GameData.h"
#include "text/village.h"
#include "village/LabelSizes.h"

namespace {
/// The main menu stands just above the frame.
constexpr int kMenuOnFrameZ = 1;
} // namespace

bool NpcListPopup::init() {
    if (!ResidentPopup::init()) return false;
    // Makes the close button report to the delegate before the popup goes.
    reportsBeforeClosing = true;
    addWindow("popup_todaymenu.png", Text::ResidentsTitle, belowBanner(), kMenuOnFrameZ);
    const Size frame = frameSize();
    ui::addSprite(mainPopup, "frame_terms.png", {frame.width / 2, frame.height - 108});
    ui::addLabel(mainPopup, Text::ResidentsHint, ui::onPicture(village::sizeInSpanish(18, 20)),
                 {frame.width / 2, frame.height - 90});
    addResidentList(mainPopup, {13, 13, 608, 790});
    // Has to follow `addResidentList`, which creates the scroll layer that the cards are put on.
    setScroll();
    return true;
}

void NpcListPopup::setScroll() {
    std::vector<int> residents;
    for (const gmNpcData& npc : GameData::getInstance()->npcs)
        if (npc.active) residents.push_back(npc.npcId);
    // Cards stand 220 apart, the first with its middle at the default 110, half a pitch below the
    // top.
    listResidents(residents, 220);
}
