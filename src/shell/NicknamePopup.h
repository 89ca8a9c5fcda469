#pragma once

#include "framework/TextEntryPopup.h"
#include "platform/backend/Database.h"

/// Names the truck, with a name that no other player has: `ui::open<NicknamePopup>(this, this, 10, code)`.
/// Reports that code after a rename, and Closed otherwise.
class NicknamePopup : public TextEntryPopup {
public:
    enum ReturnCode { Renamed = 800, FirstNamed = 801, RenamedFromManagement = 802 };

    explicit NicknamePopup(int returnCode = Renamed) : returnCode(returnCode) {}
    bool init() override;
    void update(float dt) override;

    /// True when the name has a character that the database refuses in a key.
    static bool checkNick(const std::string& name);

private:
    void submit(const std::string& text) override;
    /// For the log; null when the name can be had.
    const char* objection() const;
    void rename();

    int returnCode;
    std::string name;
    backend::Future<backend::DataSnapshot> takenRead;
    backend::Future<backend::DataSnapshot> bannedRead;
};
