#include "platform/engine/Ref.h"

#include <vector>

namespace {

/// Objects that were unheld at some moment of this frame. Never destroyed: holders outlive statics.
std::vector<Ref*>& candidates() {
    static auto* list = new std::vector<Ref*>;
    return *list;
}

} // namespace

Ref::Ref() {
    candidates().push_back(this);
}

void Ref::release() {
    if (--m_count > 0 || m_awaitsCollection) return;
    m_awaitsCollection = true;
    candidates().push_back(this);
}

void Ref::collect() {
    // Freeing a node releases its children, which join the list. So a parent always goes before its children.
    std::vector<Ref*>& list = candidates();
    for (size_t i = 0; i < list.size(); ++i) {
        Ref* object = list[i];
        if (object->m_count > 0) {
            object->m_awaitsCollection = false;
            continue;
        }
        object->m_life.reset();
        delete object;
    }
    list.clear();
}
