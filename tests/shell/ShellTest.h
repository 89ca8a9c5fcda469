#pragma once

#include "platform/activity/JavaBridge.h"
#include "shell/Natives.h"
#include "shell/ShellHost.h"
#include "support/ScreenTest.h"

/// An activity that has every method, notes the calls, and answers what it is told to.
class FakeActivity : public java::Object {
public:
    using Calls = std::vector<std::string>;

    FakeActivity() { java::setActivity(this); }
    ~FakeActivity() override { java::setActivity(nullptr); }

    const java::Method* findMethod(std::string_view name, std::string_view signature) const override {
        lastSignature = signature;
        method = [this, name = std::string(name)](const java::Arguments& arguments) {
            std::string line;
            for (const java::Value& argument : arguments) {
                const int* number = std::get_if<int>(&argument);
                line += (line.empty() ? "" : "|") +
                        (number ? std::to_string(*number) : std::get<std::string>(argument));
            }
            calls[name].push_back(line);
            return answers[name];
        };
        return &method;
    }

    /// The arguments of the calls of a method since it was last asked for, joined by "|".
    Calls take(const std::string& name) { return std::exchange(calls[name], {}); }

    mutable std::map<std::string, java::Value> answers{{"getNetworkState", true}, {"getAppVersionNum", 10}};
    mutable std::string lastSignature;

private:
    mutable std::map<std::string, Calls> calls;
    mutable java::Method method;
};

/// A new player on a device that is online.
class ShellTest : public ScreenTest {
protected:
    using Calls = FakeActivity::Calls;

    ShellTest() { registerActivityNatives(); }

    static int64_t money(MoneyType type) { return UserInventory::getInstance()->getUserMoney(type); }

    FakeActivity activity;
    ShellHost host;
};
