#pragma once

#include "platform/engine/Menu.h"

#include <vector>

/// Tab buttons and their pages. The open tab is the disabled button, so its disabled picture marks it.
class TabStrip {
public:
    void add(MenuItem* button) { tabs.push_back({button, nullptr}); }
    /// A node that is visible only while that tab is open.
    void setPage(int index, Node* page) { tabs.at(index).page = page; }

    void select(int index);
    /// -1 before the first `select`.
    int selected() const { return current; }
    MenuItem* button(int index) const { return tabs.at(index).button; }

private:
    struct Tab {
        Handle<MenuItem> button;
        Handle<Node> page;
    };

    std::vector<Tab> tabs;
    int current = -1;
};
