#include "goals/MailboxPopup.h"

#include "text/common.h"

bool MailboxPopup::init() {
    if (!CommonPopup::init()) return false;
    addWindow("popup_partyset.png", Text::Mailbox);
    return true;
}

void MailboxPopup::menuButtonClicked(MenuItem*) {
    close();
}
