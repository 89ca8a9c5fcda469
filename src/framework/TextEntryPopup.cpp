/*
 * Lays out a window with an input line and an OK button, and passes what was typed to the subclass
 * through submit. A subclass calls addForm first, since setPlaceholder and the OK branch use the
 * editBox it creates.
 */
#include "framework/TextEntryPopup.h"

#include "platform/engine/EditBox.h"

namespace {
enum Tag { TagClose = CommonPopup::kCloseTag, TagOk = 1 };
constexpr Size kBoxSize{300, 60};
constexpr Size kLineSize{520, 64};
constexpr float kOkButtonY = -44; // it hangs below the frame
} // namespace

void TextEntryPopup::addForm(int title, int okCaption, float drop, int maxLength) {
    addWindow("popup_partyset.png", title);
    editBox = ui::add(mainPopup, create<EditBox>(kBoxSize, "txtbox_topui_01.png", 30),
                      ui::centerOf(mainPopup, {0, -drop}).z(10));
    editBox->setTextColor(Colors::White);
    editBox->setMaxLength(maxLength);
    addMenuButton("button_quest_yes.png", TagOk, {frameSize().width / 2, kOkButtonY}, okCaption);
}

void TextEntryPopup::addLine(int text, const ui::Style& style, float fromTop) {
    ui::addLabel(mainPopup, text, style.boxed(kLineSize.width, kLineSize.height),
                 {frameSize().width / 2, frameSize().height - fromTop});
}

void TextEntryPopup::setPlaceholder(const ui::Words& words) {
    editBox->setPlaceholder(words.text);
}

void TextEntryPopup::menuButtonClicked(MenuItem* item) {
    // This comes before the tag checks, so busy blocks the close button as well as OK.
    if (busy) return;
    if (item->getTag() == TagClose) return close();
    if (item->getTag() != TagOk) return;
    // An empty line is ignored and the popup stays open; a line of spaces counts as text.
    if (const std::string text = editBox->getText(); !text.empty()) submit(text);
}
