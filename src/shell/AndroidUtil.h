#pragma once

#include <string>

/// Calls the activity's methods by name. Each function stands for one signature. When the activity or
/// the method is missing nothing happens, and the result is false, 0 or "".
class AndroidUtil {
public:
    using Text = const std::string&;

    static void callVoidFunc(const char* method);
    static void callVoidParamStringFunc(const char* method, Text a);
    static void callVoidParamStringFunc(const char* method, Text a, Text b);
    static void callVoidParamStringFunc(const char* method, Text a, Text b, Text c, Text d);
    /// Negative arguments at the end are left out of the call and its signature; `a` always goes.
    static void callVoidFuncParamInt(const char* method, int a, int b = -1, int c = -1, int d = -1);
    static void callVoidFuncParamStringAndTwoInt(const char* method, Text text, int a, int b);
    static bool callBoolFunc(const char* method);
    static bool callBoolFuncParamInt(const char* method, int a);
    static int callIntFunc(const char* method);
    static int callIntParamStringFunc(const char* method, Text text);
    static std::string callStringFunc(const char* method);
    static void callSendTrackEvent(const char* method, Text a, Text b, Text c, Text d, int count);
};
