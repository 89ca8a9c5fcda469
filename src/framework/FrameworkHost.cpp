/*
 * Holds one host pointer for the whole program and falls back to a static default, so `get` has an
 * object to return even before `install`.
 */
#include "framework/FrameworkHost.h"

#include "framework/Figures.h"

namespace {
FrameworkHost* installed = nullptr;
}

FrameworkHost& FrameworkHost::get() {
    static FrameworkHost idle;
    return installed ? *installed : idle;
}

void FrameworkHost::install(FrameworkHost* host) {
    // Only the pointer is kept, so the host must outlive its time here.
    installed = host;
}

Node* FrameworkHost::makeVisitorFigure(int npcId, float scale) {
    return ui::makeVillager(npcId, scale);
}
