#pragma once

#include "platform/backend/App.h"
#include "state/Codes.h"

#include <array>
#include <map>

/// UserDatabase's ties to the backend. Destroying a listener detaches it.
struct DatabaseConnection {
    using Listener = std::unique_ptr<backend::ChildListener>;

    std::unique_ptr<backend::App> app;
    backend::DatabaseReference db1Root;
    backend::DatabaseReference db2Root;
    backend::DatabaseReference db3Root;
    backend::DatabaseReference configRef;
    backend::DatabaseReference inappRef;

    std::array<Listener, kRecordKindCount> recordListeners;
    Listener loginTimeListener;
    Listener configListener;
    Listener inappListener;

    /// The latest write of each money key. While it is under way, any echo of that key is older.
    std::map<std::string, backend::Future<void>> moneyWrites;
};

const char* nodeName(RecordKind kind);

// The children of "loginok" and "getDataComplete" whose echoes end the sign-in.
constexpr const char* kLoginTimeKey = "time";
constexpr const char* kDataCompleteTimeKey = "time2";
/// Set to 1 by the operator, under "loginok" or "money".
constexpr const char* kBanKey = "ban";
constexpr const char* kVipRewardKey = "vipReward";
