/*
 * Opens one tab by disabling its button, showing its page and reversing both for the others.
 */
#include "framework/TabStrip.h"

void TabStrip::select(int index) {
    current = index;
    for (int i = 0; i < std::ssize(tabs); ++i) {
        if (tabs[i].button) tabs[i].button->setEnabled(i != index);
        if (tabs[i].page) tabs[i].page->setVisible(i == index);
    }
}
