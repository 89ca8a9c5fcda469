#include "devtools/CheatPopup.h"

bool CheatPopup::init() {
    if (!CommonPopup::init()) return false;
    addWindow("popup_partyset.png", "Cheat");
    return true;
}

void CheatPopup::menuButtonClicked(MenuItem*) {
    close();
}
