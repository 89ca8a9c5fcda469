#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

/// The documents of fixed game data that ship with the app.
enum class StaticDataDocument {
    ById = -1, ///< For GameData::checkJsonVauleEnd: chosen by the id's prefix.
    Text = 0,
    Food = 1,
    Ingredient = 2,
    Weapon = 3,
    Npc = 4,
    Hero = 5,
    Armor = 6,
    Achievement = 7,
    Monster = 8,
    Building = 9,
    Passive = 10,
    Talk = 11,
    Quest = 12,
    Totem = 13,
    Dress = 14,
    EtcItem = 15,
};
constexpr int kStaticDocumentCount = 16;

struct StaticMember {
    std::string name;
    int number = 0;
    std::string text;
};

/// A cheap handle to one record of a document. A missing member reads as 0 or "", and so does every member
/// of a missing record. Valid until its document is loaded anew, which only happens to the texts.
class StaticRecord {
public:
    StaticRecord() = default;
    explicit StaticRecord(const std::vector<StaticMember>& members) : members(&members) {}

    bool exists() const { return members != nullptr; }
    explicit operator bool() const { return exists(); }

    int getInt(std::string_view name) const;
    const std::string& getString(std::string_view name) const;

    int id() const { return getInt("seq"); }
    int grade() const { return getInt("grade"); }

private:
    const StaticMember* find(std::string_view name) const;

    const std::vector<StaticMember>* members = nullptr;
};

/// The records of one file, in file order and indexed by id.
class StaticDocument {
public:
    void clear();
    void append(std::vector<StaticMember> members);

    /// The first record with that id, or the missing record.
    StaticRecord find(int id) const;
    std::vector<StaticRecord> records() const;
    bool empty() const { return rows.empty(); }

private:
    std::vector<std::vector<StaticMember>> rows;
    std::unordered_map<int, size_t> rowOfId;
};
