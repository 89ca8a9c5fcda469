#pragma once

#include "platform/engine/Node.h"

class Label;

/// A one-line text field, anchored at its centre. Typing goes to the topmost one that is shown.
class EditBox : public Node {
public:
    /// `background` is a nine-slice picture, or "" for none.
    EditBox(Size size, const std::string& background, float fontSize);

    std::string getText() const;
    void setText(const std::string& text);
    void setPlaceholder(const std::string& text);
    void setTextColor(Color color);
    /// In characters, not bytes.
    void setMaxLength(int length);

    /// Typed or pasted text; control characters and whatever is over the length limit are dropped.
    void insert(const std::string& text);
    void deleteBackward();
    /// What an input method shows while a character is still being put together.
    void setComposition(const std::string& text);

    void update(float dt) override;

private:
    void refresh();

    std::u32string m_text;
    std::string m_composition;
    size_t m_maxLength = 256;
    Label* m_label;
    Label* m_placeholder;
    Node* m_caret;
    float m_blink = 0;
};
