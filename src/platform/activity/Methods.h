#pragma once

#include "platform/activity/Activity.h"
#include "platform/engine/Director.h"

// What the activity's source files share.
namespace activity {

using Text = const std::string&;

template <class T>
constexpr const char* typeCode() {
    using Plain = std::decay_t<T>;
    if constexpr (std::is_void_v<Plain>)
        return "V";
    else if constexpr (std::is_same_v<Plain, bool>)
        return "Z";
    else if constexpr (std::is_same_v<Plain, int>)
        return "I";
    else {
        static_assert(std::is_same_v<Plain, std::string>);
        return "Ljava/lang/String;";
    }
}

template <class Result, class... Parameters>
std::string signatureOf(const std::function<Result(Parameters...)>&) {
    std::string signature;
    for (const char* part : {"(", typeCode<Parameters>()..., ")", typeCode<Result>()})
        signature.append(part);
    return signature;
}

/// Like Java, the method throws when its arguments do not match its signature.
template <class Result, class... Parameters>
java::Method asMethod(std::function<Result(Parameters...)> body) {
    return [body = std::move(body)](const java::Arguments& arguments) {
        return [&]<size_t... Index>(std::index_sequence<Index...>)->java::Value {
            const auto call = [&] {
                return body(std::get<std::decay_t<Parameters>>(arguments.at(Index))...);
            };
            if constexpr (std::is_void_v<Result>) {
                call();
                return {};
            } else {
                return call();
            }
        }
        (std::index_sequence_for<Parameters...>());
    };
}

template <class Body>
void Activity::define(const std::string& name, Body body) {
    const std::function typed(std::move(body));
    methods[std::string(name).append(signatureOf(typed))] = asMethod(typed);
}

/// Calls a native now, if the game exports it.
template <class Native, class... Arguments>
void callNative(Native java::Natives::*native, const Arguments&... arguments) {
    if (const Native& exported = java::natives().*native) exported(arguments...);
}

/// Calls a native on the next tick.
template <class Native, class... Arguments>
void postNative(Native java::Natives::*native, Arguments... arguments) {
    Director::getInstance()->post([=] { callNative(native, arguments...); });
}

/// In a dialog of two buttons, the one that says yes. The other is also the back key's.
constexpr int kConfirmButton = 1;

} // namespace activity
