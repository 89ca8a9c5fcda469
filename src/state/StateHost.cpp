#include "state/StateHost.h"

namespace {
StateHost* installed = nullptr;
}

StateHost& StateHost::get() {
    static StateHost idle;
    return installed ? *installed : idle;
}

void StateHost::install(StateHost* host) {
    installed = host;
}
