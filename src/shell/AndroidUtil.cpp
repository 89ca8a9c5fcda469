#include "shell/AndroidUtil.h"

#include "platform/activity/JavaBridge.h"
#include "platform/engine/Log.h"

#include <optional>

namespace {

constexpr const char* kString = "Ljava/lang/String;";

/// The signature follows from the arguments; `resultType` is its last part. Empty when there is no such
/// method.
std::optional<java::Value> call(const char* name, const char* resultType, const java::Arguments& arguments) {
    std::string signature = "(";
    for (const java::Value& argument : arguments)
        signature += std::holds_alternative<int>(argument) ? "I" : kString;
    signature.append(")").append(resultType);

    const java::Object* activity = java::cppCall();
    const java::Method* method = activity ? activity->findMethod(name, signature) : nullptr;
    if (!method) return std::nullopt;
    return (*method)(arguments);
}

void callVoid(const char* name, const java::Arguments& arguments) {
    call(name, "V", arguments);
}

template <class T>
T resultAs(const std::optional<java::Value>& result) {
    const T* value = result ? std::get_if<T>(&*result) : nullptr;
    return value ? *value : T{};
}

} // namespace

void AndroidUtil::callVoidFunc(const char* method) {
    callVoid(method, {});
}

void AndroidUtil::callVoidParamStringFunc(const char* method, Text a) {
    callVoid(method, {a});
}

void AndroidUtil::callVoidParamStringFunc(const char* method, Text a, Text b) {
    callVoid(method, {a, b});
}

void AndroidUtil::callVoidParamStringFunc(const char* method, Text a, Text b, Text c, Text d) {
    callVoid(method, {a, b, c, d});
}

void AndroidUtil::callVoidFuncParamInt(const char* method, int a, int b, int c, int d) {
    java::Arguments arguments{a, b, c, d};
    while (arguments.size() > 1 && std::get<int>(arguments.back()) < 0)
        arguments.pop_back();
    callVoid(method, arguments);
}

void AndroidUtil::callVoidFuncParamStringAndTwoInt(const char* method, Text text, int a, int b) {
    callVoid(method, {text, a, b});
}

bool AndroidUtil::callBoolFunc(const char* method) {
    return resultAs<bool>(call(method, "Z", {}));
}

bool AndroidUtil::callBoolFuncParamInt(const char* method, int a) {
    return resultAs<bool>(call(method, "Z", {a}));
}

int AndroidUtil::callIntFunc(const char* method) {
    return resultAs<int>(call(method, "I", {}));
}

int AndroidUtil::callIntParamStringFunc(const char* method, Text text) {
    return resultAs<int>(call(method, "I", {text}));
}

std::string AndroidUtil::callStringFunc(const char* method) {
    const auto result = call(method, kString, {});
    if (!result && java::cppCall()) logInfo("not func");
    return resultAs<std::string>(result);
}

void AndroidUtil::callSendTrackEvent(const char* method, Text a, Text b, Text c, Text d, int count) {
    callVoid(method, {a, b, c, d, count});
}
