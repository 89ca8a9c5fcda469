#pragma once

#include "framework/CommonPopup.h"

class EditBox;

/// The base of a small window with one line to type into and an OK button below it.
class TextEntryPopup : public CommonPopup {
public:
    void menuButtonClicked(MenuItem* item) override;

protected:
    /// `drop` is how far the line lies below the middle of the frame.
    void addForm(int title, int okCaption, float drop, int maxLength);
    /// Words in the frame, that far below its top.
    void addLine(int text, const ui::Style& style, float fromTop);
    void setPlaceholder(const ui::Words& words);
    virtual void submit(const std::string& text) = 0;

    /// While set, the buttons do nothing.
    bool busy = false;

private:
    EditBox* editBox = nullptr;
};
