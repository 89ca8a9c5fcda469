/*
 * Edits a line of text at its end and shows it with a placeholder and a caret. `m_text` holds the
 * committed characters and `m_composition` the unfinished ones; changes to either end in
 * `refresh`, which rebuilds what is shown from both. `update` only blinks the caret.
 */
#include "platform/engine/EditBox.h"

#include "platform/engine/Label.h"
#include "platform/engine/Layer.h"
#include "platform/engine/Sprite.h"

#include <algorithm>

namespace {

constexpr float kInset = 14;
constexpr int kPlaceholderOpacity = 110;

// Reads the box's size, so the content size must be set first. A box 300 wide leaves 272 for the
// text.
Label* addLine(Node& box, float fontSize) {
    auto* label = create<Label>("", fontSize);
    label->setAnchorPoint(Anchor::Left);
    label->setPosition(kInset, box.getHeight() / 2);
    label->setMaxWidth(box.getWidth() - 2 * kInset);
    box.addChild(label);
    return label;
}

} // namespace

EditBox::EditBox(Size size, const std::string& background, float fontSize) {
    setAnchorPoint(Anchor::Center);
    setContentSize(size);
    if (!background.empty()) {
        auto* field = create<NineSlice>(background, size);
        field->setPosition(size.center());
        addChild(field);
    }
    m_placeholder = addLine(*this, fontSize);
    m_placeholder->setOpacity(kPlaceholderOpacity);
    m_label = addLine(*this, fontSize);
    m_caret = create<LayerColor>(Color::White, Size{2, fontSize});
    addChild(m_caret);
    refresh();
    scheduleUpdate();
}

std::string EditBox::getText() const {
    return encodeUtf8(m_text);
}

void EditBox::setText(const std::string& text) {
    m_text.clear();
    insert(text);
}

void EditBox::setPlaceholder(const std::string& text) {
    m_placeholder->setString(text);
}

void EditBox::setTextColor(Color color) {
    m_label->setTextColor(color);
    m_placeholder->setTextColor(color);
    m_caret->setColor(color);
}

// Putting the text back through `insert` cuts what is over the new limit and ends any composition.
// A negative length counts as 0.
void EditBox::setMaxLength(int length) {
    m_maxLength = static_cast<size_t>(std::max(length, 0));
    setText(getText());
}

void EditBox::insert(const std::string& text) {
    // Line breaks are dropped too, so pasted lines run together.
    for (const char32_t character : decodeUtf8(text))
        if (character >= U' ' && character != 0x7F && m_text.size() < m_maxLength) m_text += character;
    // Committed text takes the place of the composition; this call also does the refresh.
    setComposition("");
}

// While a composition is open, the committed text stays as it is.
void EditBox::deleteBackward() {
    if (!m_text.empty() && m_composition.empty()) m_text.pop_back();
    refresh();
}

void EditBox::setComposition(const std::string& text) {
    m_composition = text;
    refresh();
}

void EditBox::refresh() {
    m_label->setString(getText() + m_composition);
    m_placeholder->setVisible(m_label->getString().empty());
    m_caret->setPosition(kInset + m_label->getWidth() + 1, (getHeight() - m_caret->getHeight()) / 2);
    // Restarts the blink, so the caret is lit just after a change.
    m_blink = 0;
}

void EditBox::update(float dt) {
    // The phase wraps at 1: 0.9 plus 0.2 gives 0.1, which is below 0.6, so the caret shows.
    m_blink = std::fmod(m_blink + dt, 1.f);
    m_caret->setVisible(m_blink < 0.6f);
}
