/*
 * Shows a form with a warning and an instruction, and starts the account's deletion when the text
 * handed in equals the translated confirmation word.
 */
#include "shell/UserDeletePopup.h"

#include "state/TextData.h"
#include "state/UserDatabase.h"
#include "text/common.h"
#include "text/shell.h"

namespace {

constexpr int kMaxLength = 32;

/// The warning runs long in these languages.
float textSize() {
    const TextData* text = TextData::getInstance();
    return text->isJapanese() || text->isGerman() || text->isSpanish() ? 18 : 22;
}

} // namespace

bool UserDeletePopup::init() {
    if (!TextEntryPopup::init()) return false;
    addForm(Text::DeleteAccount, Text::Ok, 100, kMaxLength);
    addLine(Text::DeleteWarning, ui::light(textSize()), 110);
    addLine(Text::DeleteInstruction, ui::text(textSize(), Colors::Blush), 180);
    return true;
}

void UserDeletePopup::submit(const std::string& text) {
    // The comparison is exact, so a difference in case counts as a mismatch. A mismatch returns
    // before busy is set, and nothing is deleted.
    if (text != tr(Text::DeleteWord)) return;
    logInfo("reset!");
    busy = true; // The title scene follows, however the deletion ends.
    UserDatabase::getInstance()->userDelete();
}
