/*
 * Holds the one running activity and the one set of natives through which the game and its host
 * reach each other.
 */
#include "platform/activity/JavaBridge.h"

namespace java {
namespace {
Object* runningActivity = nullptr;
Natives registeredNatives;
} // namespace

Object* cppCall() {
    return runningActivity;
}

Object* callStaticObjectMethod(std::string_view name, std::string_view signature) {
    return name == "cppCall" && signature == "()Ljava/lang/Object;" ? cppCall() : nullptr;
}

void setActivity(Object* activity) {
    runningActivity = activity;
}

void registerNatives(Natives natives) {
    // Replaces the whole set: a native left empty here does not keep its earlier function.
    registeredNatives = std::move(natives);
}

const Natives& natives() {
    return registeredNatives;
}

} // namespace java
