#include "framework/FrameworkHost.h"

namespace {
FrameworkHost* installed = nullptr;
}

FrameworkHost& FrameworkHost::get() {
    static FrameworkHost idle;
    return installed ? *installed : idle;
}

void FrameworkHost::install(FrameworkHost* host) {
    installed = host;
}
