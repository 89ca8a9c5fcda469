#pragma once

class CommonPopupDelegate;
class Node;

// Each dialog reports `returnCode` from its action button. When the action is not possible, the button is
// dimmed and only closes it.
namespace GameUtil {
void addFeverTicketUsePopup(Node* parent, CommonPopupDelegate* delegate, int returnCode);
void addFeverTicketBuyPopup(Node* parent, CommonPopupDelegate* delegate, int returnCode);
void addCroprainTicketUsePopup(Node* parent, CommonPopupDelegate* delegate, int returnCode);
} // namespace GameUtil
