/*
 * Runs the list of villagers' cards and the handing over of their gifts. `listResidents` draws the
 * cards and gathers in `giftNpcs` those whose gift is ready. A tap on one of them switches the
 * touch off and plays the talk; the talk's end comes back through `popupCallback`, which leads to
 * `giveRecipe`. A subclass must call `addResidentList` before `listResidents`, since the latter
 * draws on the scroll layer made by the former.
 */
#include "village/ResidentPopup.h"

#include "framework/Dialogs.h"
#include "framework/SoundManager.h"
#include "state/GameData.h"
#include "state/UserDatabase.h"
#include "village/NpcPanel.h"
#include "village/Residents.h"
#include "village/VillageCodes.h"

#include <algorithm>

void ResidentPopup::menuButtonClicked(MenuItem* item) {
    if (item->getTag() != kCloseTag) return;
    if (reportsBeforeClosing)
        reportAndClose();
    else
        close();
}

void ResidentPopup::popupCallback(int code, int value) {
    if (code == PopupCallbackCode::Closed) return childClosed();
    if (code != PopupCallbackCode::TalkFinished) return;
    playSound(Sound::PopupClose);
    // With `touchAfterTalk` off, the popup stays without touch here and the recipe's reveal is
    // left to give it back.
    if (touchAfterTalk) setTouchEnabled(true);
    giveRecipe(value);
}

void ResidentPopup::addResidentList(Node* parent, const Rect& view) {
    npcScroll = addList(parent, view, [this](Node* card, Vec2) { residentTapped(card->getTag()); });
}

void ResidentPopup::listResidents(const std::vector<int>& npcIds, float pitch, float firstFromTop) {
    // Drawing the cards appends to this list, so it is emptied first; otherwise villagers from an
    // earlier filling would remain.
    giftNpcs.clear();
    const float width = npcScroll->getWidth();
    Node* content = npcScroll->resetContent({width, pitch * std::ssize(npcIds)});
    for (int i = 0; i < std::ssize(npcIds); ++i) {
        // With a pitch of 220 and a first middle of 110, the second card's middle stands 330 below
        // the top.
        const Vec2 place = npcScroll->fromTop(width / 2, firstFromTop + pitch * i);
        // The tag carries the villager's id, by which drawing, tapping and the redraw after a gift
        // find their villager.
        setPanel(ui::addSprite(content, "box_npc.png", ui::at(place).tag(npcIds[i])));
    }
}

void ResidentPopup::childClosed() {
    playSound(Sound::PopupClose);
    setTouchEnabled(true);
}

void ResidentPopup::setPanel(Node* card) {
    GameUtil::setNpcPanel(card, card->getTag(), &giftNpcs);
}

void ResidentPopup::residentTapped(int npcId) {
    // A tap on a villager without a waiting gift does nothing.
    if (std::ranges::find(giftNpcs, npcId) == giftNpcs.end()) return;
    setTouchEnabled(false);
    GameUtil::addNpcTalk(this, this, npcId);
}

void ResidentPopup::giveRecipe(int npcId) {
    // Other talks end with the same code, but not with a listed villager.
    if (std::ranges::find(giftNpcs, npcId) == giftNpcs.end()) return;
    const int recipe = catalog::npc(npcId).recipe();
    logInfo("recipe : %d", recipe);
    ui::reveal({this, revealZ}, {recipe});
    playSound(Sound::SomethingNew);
    // The gift is marked as given before the card is redrawn. The redraw then shows the opened
    // state and does not add the villager to `giftNpcs` again, so the single erase below is
    // enough.
    acceptGift(*GameData::getInstance()->getNpc(npcId));
    setPanel(npcScroll->contentLayer->getChildByTag(npcId));
    giftNpcs.erase(std::ranges::find(giftNpcs, npcId));
    report(VillagePopupCode::GiftGiven);
    // `acceptGift` leaves the villager's own record unsaved, so it is stored here.
    UserDatabase::getInstance()->saveNpcData(npcId);
}
