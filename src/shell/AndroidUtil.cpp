/*
 * Turns typed C++ calls into calls on the running activity. Each public function pairs its
 * arguments with a fixed JNI signature and gives both to call(), which looks up the activity and
 * the method anew; resultAs() then unwraps what came back. No state is kept between calls.
 */
#include "shell/AndroidUtil.h"

#include "platform/activity/JavaBridge.h"
#include "platform/engine/Log.h"

#include <optional>

namespace {

/// The running activity, asked of its class anew on every call.
const java::Object* activity() {
    return java::callStaticObjectMethod("cppCall", "()Ljava/lang/Object;");
}

/// Empty when there is no activity, or no method of that name and signature.
std::optional<java::Value> call(const char* name, const char* signature, const java::Arguments& arguments) {
    const java::Object* running = activity();
    // Name and signature must both match. In a signature the parameter types stand in parentheses
    // before the return type: "(Ljava/lang/String;II)V" takes a string and two ints and returns
    // nothing. The argument list has to agree with it in number, order and type.
    const java::Method* method = running ? running->findMethod(name, signature) : nullptr;
    if (!method) return std::nullopt;
    return (*method)(arguments);
}

// No result and a result of another type both become T{}, so callers cannot tell a missing method
// from one that returned false, 0 or "".
template <class T>
T resultAs(const std::optional<java::Value>& result) {
    const T* value = result ? std::get_if<T>(&*result) : nullptr;
    return value ? *value : T{};
}

} // namespace

void AndroidUtil::callVoidFunc(const char* method) {
    call(method, "()V", {});
}

void AndroidUtil::callVoidParamStringFunc(const char* method, Text a) {
    call(method, "(Ljava/lang/String;)V", {a});
}

void AndroidUtil::callVoidParamStringFunc(const char* method, Text a, Text b) {
    call(method, "(Ljava/lang/String;Ljava/lang/String;)V", {a, b});
}

void AndroidUtil::callVoidParamStringFunc(const char* method, Text a, Text b, Text c, Text d) {
    call(method, "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V", {a, b, c, d});
}

// Looks from the last argument back, and the first one that is not negative fixes the signature.
// For 5, 2 that is (II)V. For 5, -1, 7 it is (III)V, and the -1 in the middle is passed on.
void AndroidUtil::callVoidFuncParamInt(const char* method, int a, int b, int c, int d) {
    if (d >= 0)
        call(method, "(IIII)V", {a, b, c, d});
    else if (c >= 0)
        call(method, "(III)V", {a, b, c});
    else if (b >= 0)
        call(method, "(II)V", {a, b});
    else
        call(method, "(I)V", {a});
}

void AndroidUtil::callVoidFuncParamStringAndTwoInt(const char* method, Text text, int a, int b) {
    call(method, "(Ljava/lang/String;II)V", {text, a, b});
}

bool AndroidUtil::callBoolFunc(const char* method) {
    return resultAs<bool>(call(method, "()Z", {}));
}

bool AndroidUtil::callBoolFuncParamInt(const char* method, int a) {
    return resultAs<bool>(call(method, "(I)Z", {a}));
}

int AndroidUtil::callIntFunc(const char* method) {
    return resultAs<int>(call(method, "()I", {}));
}

int AndroidUtil::callIntParamStringFunc(const char* method, Text text) {
    return resultAs<int>(call(method, "(Ljava/lang/String;)I", {text}));
}

std::string AndroidUtil::callStringFunc(const char* method) {
    const auto result = call(method, "()Ljava/lang/String;", {});
    // With an activity present, an empty result means that the method was not found, so only that
    // case is logged.
    if (!result && activity()) logInfo("not func");
    return resultAs<std::string>(result);
}

void AndroidUtil::callSendTrackEvent(const char* method, Text a, Text b, Text c, Text d, int count) {
    call(method, "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;I)V",
         {a, b, c, d, count});
}
