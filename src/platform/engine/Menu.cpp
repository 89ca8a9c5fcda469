/*
 * Turns touches into button presses. A menu looks up the item under a finger, keeps it per finger
 * in `m_held`, and tells it to show or drop its pressed look as the finger comes and goes; lifting
 * the finger on an item activates it. An item keeps up to three images as children and picks the
 * visible one again after each change of image or state, shading the normal one when there is no
 * pressed image. A toggle is an item without images of its own that passes the press on to
 * whichever of its inner items is showing.
 */
#include "platform/engine/Menu.h"

#include "platform/engine/Sprite.h"

#include <algorithm>
#include <utility>

namespace {

constexpr Color kPressedShade{205, 205, 205};
constexpr int kImageZ = -1; // behind whatever the owner puts on the button

// Null for a picture that is empty or the normal one again. A null pressed image is what makes
// `showState` darken the button, so a second sprite of the same picture would leave a press
// without any visible sign.
Node* spriteUnlessSame(const std::string& picture, const std::string& normal) {
    return picture.empty() || picture == normal ? nullptr : create<Sprite>(picture);
}

} // namespace

MenuItem::MenuItem(const std::string& picture, MenuCallback callback)
    : MenuItem(picture, "", std::move(callback)) {}

MenuItem::MenuItem(const std::string& normal, const std::string& selected, MenuCallback callback)
    : MenuItem(normal, selected, "", std::move(callback)) {}

MenuItem::MenuItem(const std::string& normal, const std::string& selected, const std::string& disabled,
                   MenuCallback callback)
    : MenuItem(create<Sprite>(normal), spriteUnlessSame(selected, normal), spriteUnlessSame(disabled, normal),
               std::move(callback)) {}

MenuItem::MenuItem(Node* normal, Node* selected, Node* disabled, MenuCallback callback)
    : m_callback(std::move(callback)) {
    setAnchorPoint(Anchor::Center);
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
    setNormalImage(normal);
    // The same node in both slots would count as a pressed image and so suppress the darkening.
    setSelectedImage(selected == normal ? nullptr : selected);
    setDisabledImage(disabled == normal ? nullptr : disabled);
}

void MenuItem::setNormalImage(Node* image) {
    // The remembered colour belongs to the old image. Left in place, it would keep a held button's
    // new image from being shaded and would be painted onto that image at release.
    m_colorBeforePress.reset();
    replaceImage(m_normal, image);
    if (image) setContentSize(image->getContentSize());
}

void MenuItem::setSelectedImage(Node* image) {
    replaceImage(m_selected, image);
}

void MenuItem::setDisabledImage(Node* image) {
    replaceImage(m_disabled, image);
}

void MenuItem::replaceImage(Handle<Node>& slot, Node* image) {
    removeChild(slot);
    slot = image;
    if (image) image->setAnchorPoint(Anchor::BottomLeft);
    addChild(image, kImageZ);
    showState();
}

void MenuItem::setEnabled(bool enabled) {
    m_enabled = enabled;
    showState();
}

void MenuItem::selected() {
    m_isSelected = true;
    showState();
}

void MenuItem::unselected() {
    m_isSelected = false;
    showState();
}

// A state without an image of its own falls back to the normal one, so a disabled item with no
// disabled image looks as it does when enabled.
void MenuItem::showState() {
    Node* wanted = !m_enabled ? m_disabled.get() : m_isSelected ? m_selected.get() : nullptr;
    if (!wanted) wanted = m_normal;
    for (Node* image : {m_normal.get(), m_selected.get(), m_disabled.get()})
        if (image) image->setVisible(image == wanted);
    if (!m_normal) return;

    const bool shaded = m_enabled && m_isSelected && !m_selected;
    // The colour is saved only on the way into the shaded state. Repeated calls while held would
    // otherwise save the darkened colour and darken it again.
    if (shaded && !m_colorBeforePress) {
        m_colorBeforePress = m_normal->getColor();
        m_normal->setColor(*m_colorBeforePress * kPressedShade);
    } else if (!shaded && m_colorBeforePress) {
        // Empties the memory as it restores the colour, so a colour set on the image later is not
        // overwritten by the next call.
        m_normal->setColor(*std::exchange(m_colorBeforePress, std::nullopt));
    }
}

void MenuItem::activate() {
    if (m_enabled && m_callback) MenuCallback{m_callback}(this); // a copy: the callback may replace itself
}

MenuItemToggle::MenuItemToggle(const std::vector<MenuItem*>& items, MenuCallback callback)
    : MenuItem(nullptr, nullptr, nullptr, std::move(callback)), m_items(items) {
    for (MenuItem* item : m_items) {
        // Items have their anchor at the centre, so this puts the bottom left corner at the
        // toggle's origin: one of 100 by 40 goes to (50, 20).
        item->setPosition(item->getContentSize().center());
        addChild(item, kImageZ);
    }
    setSelectedIndex(0);
}

void MenuItemToggle::setSelectedIndex(int index) {
    // An index out of range leaves the shown item as it was.
    if (index < 0 || index >= std::ssize(m_items)) return;
    m_index = index;
    for (MenuItem* item : m_items)
        item->setVisible(item == getSelectedItem());
    // The hit box follows the shown item, since the menu tests the toggle and not the items inside
    // it.
    setContentSize(getSelectedItem()->getContentSize());
}

void MenuItemToggle::selected() {
    MenuItem::selected();
    getSelectedItem()->selected();
}

void MenuItemToggle::unselected() {
    MenuItem::unselected();
    getSelectedItem()->unselected();
}

void MenuItemToggle::activate() {
    // Wraps round: with three items, index 2 goes to 3 % 3 = 0. The index moves before the
    // callback runs, so the callback reads the new one.
    if (isEnabled()) setSelectedIndex((m_index + 1) % static_cast<int>(m_items.size()));
    MenuItem::activate();
}

Menu::Menu() {
    setTouchListening(true);
    setSwallowTouches(true);
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
}

MenuItem* Menu::itemAt(Vec2 worldPoint) const {
    if (!m_enabled || !isShown()) return nullptr;
    const std::vector<Node*> children = getChildren();
    // Back to front through the drawing order, so the topmost of overlapping items wins. Hidden
    // and disabled items are passed over and do not block one beneath them.
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        auto* item = dynamic_cast<MenuItem*>(*child);
        if (item && item->isVisible() && item->isEnabled() && item->containsWorldPoint(worldPoint))
            return item;
    }
    return nullptr;
}

void Menu::hold(int id, MenuItem* item) {
    // The new item is stored first, so that `heldByAny` below sees only what the fingers hold from
    // now on. With two fingers on one button, it stays pressed until the second leaves.
    const Handle<MenuItem> before = std::exchange(m_held[id], item);
    if (before == item) return;
    const auto heldByAny = [this](const MenuItem* wanted) {
        return std::ranges::any_of(m_held, [wanted](const auto& entry) { return entry.second == wanted; });
    };
    if (before && !heldByAny(before)) before->unselected();
    if (item) item->selected();
}

bool Menu::onTouchBegan(const Touch& touch) {
    MenuItem* item = itemAt(touch.location);
    if (item) hold(touch.id, item);
    return item != nullptr;
}

void Menu::onTouchMoved(const Touch& touch) {
    // Only fingers that began on an item are followed. They may slide off it, which leaves a null
    // entry, and on to another item, which is then pressed instead.
    if (m_held.contains(touch.id)) hold(touch.id, itemAt(touch.location));
}

void Menu::onTouchEnded(const Touch& touch) {
    const auto held = m_held.find(touch.id);
    MenuItem* item = held == m_held.end() ? nullptr : held->second.get();
    // Ends the press before the activation: a toggle then passes `unselected` to the item that was
    // pressed, and not to the one it moves on to.
    onTouchCancelled(touch);
    if (item && item->getParent() == this && m_enabled && isShown()) item->activate();
}

void Menu::onTouchCancelled(const Touch& touch) {
    hold(touch.id, nullptr);
    m_held.erase(touch.id);
}
