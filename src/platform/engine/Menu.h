#pragma once

#include <map>

#include "platform/engine/Layer.h"

class MenuItem;
using MenuCallback = std::function<void(MenuItem*)>;

/// A button; it works as a child of a `Menu`. Its size, and so its hit box, is that of its normal image.
class MenuItem : public Node {
public:
    /// Without a pressed picture of its own (none, or the same one) the button darkens while it is held.
    MenuItem(const std::string& picture, MenuCallback callback);
    MenuItem(const std::string& normal, const std::string& selected, MenuCallback callback);
    MenuItem(const std::string& normal, const std::string& selected, const std::string& disabled,
             MenuCallback callback);
    /// Any nodes as images; `selected` and `disabled` may be null.
    MenuItem(Node* normal, Node* selected, Node* disabled, MenuCallback callback);

    Node* getNormalImage() const { return m_normal; }
    Node* getDisabledImage() const { return m_disabled; }
    void setNormalImage(Node* image);
    void setSelectedImage(Node* image);
    void setDisabledImage(Node* image);

    void setCallback(MenuCallback callback) { m_callback = std::move(callback); }
    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled);

    /// Shows the item held down, or no longer so. The menu calls these; a tab strip may too.
    virtual void selected();
    virtual void unselected();
    bool isSelected() const { return m_isSelected; }

    /// Calls the callback, if the item is enabled.
    virtual void activate();

private:
    void replaceImage(Handle<Node>& slot, Node* image);
    void showState();

    MenuCallback m_callback;
    Handle<Node> m_normal;
    Handle<Node> m_selected;
    Handle<Node> m_disabled;
    std::optional<Color> m_colorBeforePress;
    bool m_enabled = true;
    bool m_isSelected = false;
};

/// Shows one of several items; a tap moves on to the next one and then calls the callback.
class MenuItemToggle : public MenuItem {
public:
    MenuItemToggle(const std::vector<MenuItem*>& items, MenuCallback callback);

    int getSelectedIndex() const { return m_index; }
    void setSelectedIndex(int index);
    MenuItem* getSelectedItem() const { return m_items[m_index]; }

    void selected() override;
    void unselected() override;
    void activate() override;

private:
    std::vector<MenuItem*> m_items;
    int m_index = 0;
};

/// Holds menu items, at (0, 0) unless moved. It claims and swallows only a touch that begins on an item, and
/// is inert while it is disabled or it or an ancestor is hidden. Each finger holds an item of its own, so a
/// second thumb that taps before the first one lifts presses its button too.
class Menu : public Layer {
public:
    Menu();

    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled) { m_enabled = enabled; }

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;
    bool onWheel(Vec2, float) override { return false; }

private:
    MenuItem* itemAt(Vec2 worldPoint) const;
    /// What finger `id` holds now; null while it is off every item. Every finger that began on an item is
    /// kept until it ends.
    void hold(int id, MenuItem* item);

    std::map<int, Handle<MenuItem>> m_held;
    bool m_enabled = true;
};
