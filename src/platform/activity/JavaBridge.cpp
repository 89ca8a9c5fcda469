#include "platform/activity/JavaBridge.h"

namespace java {
namespace {
Object* runningActivity = nullptr;
Natives registeredNatives;
} // namespace

Object* cppCall() {
    return runningActivity;
}

void setActivity(Object* activity) {
    runningActivity = activity;
}

void registerNatives(Natives natives) {
    registeredNatives = std::move(natives);
}

const Natives& natives() {
    return registeredNatives;
}

} // namespace java
