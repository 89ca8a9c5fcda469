// A villager's card and talk. ResidentPopup has them ready for use.
#pragma once

#include <vector>

class CommonPopupDelegate;
class Node;

namespace GameUtil {

/// Draws the villager anew on a "box_npc.png". The favourite dishes that the player can cook are children
/// tagged with their ids. A villager whose gift is ready is appended to `giftNpcs`, which may be null.
void setNpcPanel(Node* card, int npcId, std::vector<int>* giftNpcs);

/// Plays the villager's talk, which ends with (TalkFinished, npcId).
void addNpcTalk(Node* parent, CommonPopupDelegate* delegate, int npcId);

} // namespace GameUtil
