#include "village/NpcListPopup.h"

#include "state/GameData.h"
#include "text/village.h"

bool NpcListPopup::init() {
    if (!ResidentPopup::init()) return false;
    addWindow("popup_todaymenu.png", Text::ResidentsTitle, belowBanner());
    const Size frame = frameSize();
    ui::addSprite(mainPopup, "frame_terms.png", {frame.width / 2, frame.height - 108});
    ui::addLabel(mainPopup, Text::ResidentsHint, ui::onPicture(20).fit(580),
                 {frame.width / 2, frame.height - 86});
    addResidentList(mainPopup, {13, 17, 608, 782});
    setScroll();
    return true;
}

void NpcListPopup::setScroll() {
    std::vector<int> residents;
    for (const gmNpcData& npc : GameData::getInstance()->npcs)
        if (npc.active) residents.push_back(npc.npcId);
    listResidents(residents, 220);
}
