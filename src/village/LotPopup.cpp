#include "village/LotPopup.h"

#include "framework/SoundManager.h"
#include "state/GameData.h"
#include "text/common.h"
#include "village/LotRules.h"

const Rect LotPopup::kResidentsView{12, 14, 582, 334};

namespace {
/// Dish ids run from 10010001.
constexpr int kDishIdsAbove = 10010000;
} // namespace

void LotPopup::addLotWindow(const ui::Words& title, const ui::Words& ownTab, int firstTag,
                            std::array<float, 2> captionSizes) {
    // The pages lie under the window's menu, which stands on them at the same depth.
    constexpr int kPageZ = 1;
    constexpr int kMenuZ = 1;
    constexpr int kTooltipZ = 2;
    addMainPopup("popup_heroupgrade.png", 50);
    const float middle = frameSize().width / 2;
    for (Sprite*& page : tabBoxes)
        page = ui::addSprite(mainPopup, "box_hero_weapon_upgrade.png",
                             ui::at(middle, 13).anchor(Anchor::Bottom).z(kPageZ));
    addPopupTitle(title);
    addMainMenu(kMenuZ);
    addCloseButton();
    setSwallowTouches(true);

    // A caption may use the tab's whole width before it has to shrink.
    const float tabWidth = create<Sprite>("tap_inside_off.png")->getWidth();
    std::vector<ui::Style> captions;
    for (float size : captionSizes)
        captions.push_back(ui::brown(size).bold().fit(tabWidth));
    tabs = addTabs({ownTab, Text::Residents}, captions, firstTag, {14, 366});
    for (int tab : {OwnTab, ResidentsTab})
        tabs.setPage(tab, tabBoxes[tab]);
    setState(OwnTab);

    addResidentList(tabBoxes[ResidentsTab], residentsView());
    shortInfo = addTooltip(mainPopup, ui::at(middle, 330).z(kTooltipZ),
                           [this](ShortInfoPopup&, Vec2 location) { return explainDishAt(location); });
}

void LotPopup::setBuildingId(int lotNumber) {
    villageNum = lotNumber;
    const gmVillageData* lot = GameData::getInstance()->getVillageData(villageNum);
    if (!lot) return;
    listResidents(residentsOf(*lot), 213, firstResidentFromTop());
    setContents(*lot);
}

void LotPopup::menuButtonClicked(MenuItem* item) {
    for (int tab : {OwnTab, ResidentsTab}) {
        if (item != tabs.button(tab)) continue;
        playSound(Sound::Button);
        return setState(tab);
    }
    ResidentPopup::menuButtonClicked(item);
}

bool LotPopup::explainDishAt(Vec2 location) {
    if (tabState() != ResidentsTab) return false;
    // The cards are found wherever the press lands, in or beside the list's window.
    const Node* content = npcScroll->contentLayer;
    const Node* card = ui::childAt(content, content->convertToNodeSpace(location));
    if (!card) return false;
    const Vec2 point = card->convertToNodeSpace(location);
    for (const Node* child : card->getChildren()) {
        // A favourite dish the player can cook is tagged with its id; nothing else on a card is.
        if (child->getTag() <= kDishIdsAbove || !child->isVisible() ||
            !child->getBoundingBox().containsPoint(point))
            continue;
        shortInfo->setContents(child->getTag());
        return true;
    }
    return false;
}
