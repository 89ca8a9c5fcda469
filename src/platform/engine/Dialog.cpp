/*
 * Shows modal dialogs above the scene, one at a time and oldest first. showDialog turns a
 * description into a layer, adds it to the director's overlay and lets showOldest decide which
 * layer is visible and gets input. Closing a layer removes it, reveals the next one and then
 * reports the chosen button. The overlay's children are cast to DialogLayer unchecked, so nothing
 * else may be added there.
 */
#include "platform/engine/Dialog.h"

#include "platform/engine/Director.h"
#include "platform/engine/EditBox.h"
#include "platform/engine/Input.h"
#include "platform/engine/Label.h"
#include "platform/engine/Menu.h"
#include "platform/engine/MessageBoxCaption.h"
#include "platform/engine/Sprite.h"

#include <algorithm>

namespace {

constexpr float kWidth = 540;
constexpr float kMargin = 30;
constexpr float kInnerWidth = kWidth - 2 * kMargin;
constexpr float kGap = 16;
constexpr float kButtonHeight = 68;
constexpr float kTallestMessage = 640;
constexpr Color kInk{74, 53, 38};
constexpr Color kPaper{255, 248, 232};
constexpr Color kPlain{229, 219, 203};
constexpr Color kConfirm{143, 208, 90};

// While this is null, a message box keeps the default button of Dialog.
std::string (*g_messageBoxCaption)() = nullptr;

Texture* disc() {
    constexpr int kSide = 64;
    static Texture* const texture = [] {
        Bitmap bitmap{kSide, kSide, {}};
        for (int i = 0; i < kSide * kSide; ++i) {
            // The value fades out within about one pixel of the rim. At column 0, row 31 the
            // distance is about 31.504, which gives 0.496 here and 253 in all four channels; a
            // corner, about 44.5 away, is clamped to 0.
            const float inside = kSide / 2.f - Vec2{i % kSide, i / kSide}.distance({31.5, 31.5});
            bitmap.pixels.insert(bitmap.pixels.end(), 4,
                                 static_cast<uint8_t>(255 * std::clamp(inside + 0.5f, 0.f, 1.f)));
        }
        auto* made = new Texture(kSide, kSide);
        made->paste(bitmap, 0, 0);
        return made;
    }();
    return texture;
}

/// A rounded, outlined box. It needs no asset, so a dialog can also say that the assets are damaged.
class Plate : public Node {
public:
    Plate(Size size, Color fill) : m_fill(fill) { setContentSize(size); }

protected:
    void draw(Renderer& renderer, const Affine& toWorld, Color tint) override {
        const Size size = getContentSize();
        drawNineSlice(renderer, disc(), 31.5f, {{}, size}, 16, toWorld, kInk * tint);
        // Inset by 3 on each side, with 16 reduced to 13 by the same amount, the fill leaves a rim
        // of ink uncovered.
        drawNineSlice(renderer, disc(), 31.5f, {3, 3, size.width - 6, size.height - 6}, 13, toWorld,
                      m_fill * tint);
    }

private:
    Color m_fill;
};

Label* makeText(const std::string& text, float fontSize, Size box) {
    auto* label = create<Label>(text, fontSize);
    label->setTextColor(kInk);
    label->setAlignment(HAlign::Center, VAlign::Center);
    label->setLineSpacing(4);
    label->setDimensions(box.width, box.height);
    // A height of 0 leaves the height to the text, so the limit can be checked only after the
    // label has its width.
    if (label->getHeight() > kTallestMessage) label->setDimensions(box.width, kTallestMessage);
    label->setAnchorPoint(Anchor::BottomLeft);
    return label;
}

class DialogLayer : public LayerColor {
public:
    explicit DialogLayer(Dialog dialog) : LayerColor({0, 0, 0, 140}), m_dialog(std::move(dialog)) {
        setSwallowTouches(true);
        // The plate starts without a size because the heights of the stacked rows decide it; draw
        // reads the size anew each time.
        m_plate = create<Plate>(Size{}, kPaper);
        addChild(m_plate);
        addButtons();
        if (m_dialog.textField) addTextField();
        if (!m_dialog.message.empty()) stack(makeText(m_dialog.message, 23, {kInnerWidth, 0}));
        if (!m_dialog.title.empty()) stack(makeText(m_dialog.title, 30, {kInnerWidth, 0}));
        m_plate->setContentSize({kWidth, m_top});
        m_plate->setPosition(getContentSize().center() - m_plate->getContentSize().center());
    }

    /// Only the oldest dialog is shown; the others wait their turn.
    static void showOldest() {
        bool first = true;
        for (Node* node : Director::getInstance()->getOverlay()->getChildren()) {
            auto* layer = static_cast<DialogLayer*>(node);
            layer->setVisible(first);
            layer->setTouchListening(first);
            layer->setKeyListening(first);
            first = false;
        }
    }

    bool onTouchBegan(const Touch&) override { return true; }
    bool onBackKey() override {
        close(m_dialog.cancelButton);
        return true;
    }

private:
    /// The dialog is built from the bottom up.
    void stack(Node* row) {
        row->setPosition(kMargin, m_top);
        m_plate->addChild(row);
        // A single row of buttons, 68 high, moves m_top from 30 to 124. The 26 left above the last
        // row serves as the plate's upper margin.
        m_top += row->getHeight() + kMargin - 4;
    }

    /// One or two buttons stand side by side, more than that below each other.
    void addButtons() {
        const int count = static_cast<int>(m_dialog.buttons.size());
        const int columns = count == 2 ? 2 : 1;
        const int rows = count / columns;
        // Two buttons get (480 + 16) / 2 - 16 = 232 each, which together with the gap fills the
        // 480. Three get the full 480 in a menu 3 * 84 - 16 = 236 high.
        const Size size{(kInnerWidth + kGap) / static_cast<float>(columns) - kGap, kButtonHeight};
        auto* menu = create<Menu>();
        menu->setContentSize({kInnerWidth, static_cast<float>(rows) * (kButtonHeight + kGap) - kGap});
        for (int i = 0; i < count; ++i) {
            auto* plate = create<Plate>(size, i == count - 1 ? kConfirm : kPlain);
            plate->addChild(makeText(m_dialog.buttons[i], 24, size));
            auto* item = create<MenuItem>(plate, nullptr, nullptr, [this, i](MenuItem*) { close(i); });
            // As y grows upwards, the row is turned round: of three buttons, number 0 lands in row
            // 2 at the top and the confirming number 2 in row 0.
            const Vec2 cell{i % columns, rows - 1 - i / columns};
            item->setPosition(size.center() +
                              Vec2{cell.x * (size.width + kGap), cell.y * (size.height + kGap)});
            menu->addChild(item, 0, i);
        }
        stack(menu);
    }

    void addTextField() {
        const Size size{kInnerWidth, 60};
        auto* plate = create<Plate>(size, Color::White);
        m_field = create<EditBox>(size, "", 26);
        m_field->setTextColor(kInk);
        m_field->setMaxLength(40);
        m_field->setText(*m_dialog.textField);
        m_field->setPosition(size.center());
        plate->addChild(m_field);
        stack(plate);
    }

    void close(int button) {
        // A layer that is already detached ignores a second press, which keeps onClose to one
        // call.
        if (!getParent()) return;
        removeFromParent();
        showOldest();
        // The next dialog is up by now, so one opened from onClose queues behind it. Members are
        // still read after the removal, so the layer must not be freed before this returns.
        if (m_dialog.onClose) m_dialog.onClose(button, m_field ? m_field->getText() : "");
    }

    Dialog m_dialog;
    Node* m_plate;
    EditBox* m_field = nullptr;
    float m_top = kMargin;
};

} // namespace

// If a dialog is already up, the new one waits hidden and covers nothing, so touches in progress
// go on.
void showDialog(Dialog dialog) {
    Director* director = Director::getInstance();
    // A finger that is already down must not press the button that the dialog is about to cover.
    if (director->getOverlay()->getChildrenCount() == 0) director->input().cancelTouches();
    director->getOverlay()->addChild(create<DialogLayer>(std::move(dialog)));
    DialogLayer::showOldest();
}

void messageBox(const std::string& message, const std::string& title) {
    Dialog dialog{.title = title, .message = message};
    if (g_messageBoxCaption) dialog.buttons = {g_messageBoxCaption()};
    showDialog(std::move(dialog));
}

void setMessageBoxCaption(std::string (*caption)()) {
    g_messageBoxCaption = caption;
}
