#pragma once

#include "framework/CommonPopup.h"

enum class DialogButtonStyle { Dimmed = 0, Confirm = 1, Other = 2 };

/// A message frame of 514 by 320 for the opener's own content, with left-hand buttons and an exit button.
/// Any button closes it and reports its tag with `infoValue`. Dialogs.h has the usual fillings ready.
class InfomationPopup : public CommonPopup {
public:
    bool init() override;
    void menuButtonClicked(MenuItem* item) override;

    /// Adds content that is laid out in the frame's space. Adding to `mainPopup` does the same.
    void setInfo(Node* content);
    /// A title, a body that may be empty, and an OK button that is tagged like the exit button.
    void setText(const ui::Words& title, const ui::Words& body);

    MenuItem* addButton(int tag, DialogButtonStyle style, const ui::Words& text, float xOffset = 0,
                        float fontSize = 22);
    /// Gives the exit button another tag and caption.
    void setExitButton(int tag, const ui::Words& text);
    /// Replaces the exit button by a wide one.
    void setExitButtonBig(int tag, const ui::Words& text, float fontSize = 22);
    /// Replaces the exit button by a cross in the corner.
    void setExitButtonXButton();

    /// What the dialog is about; comes back as the value of its report.
    int infoValue = 0;

private:
    void addExitButton(const char* picture, int tag, const ui::Words& text, float fontSize);
};
