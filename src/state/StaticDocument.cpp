/*
 * Stores records as rows of named members and hands out light handles that point into those rows.
 * A handle must not be kept across append or clear, since a growing vector moves its rows.
 */
#include "state/StaticDocument.h"

const StaticMember* StaticRecord::find(std::string_view name) const {
    if (!members) return nullptr;
    for (const StaticMember& member : *members)
        if (member.name == name) return &member;
    return nullptr;
}

int StaticRecord::getInt(std::string_view name) const {
    const StaticMember* member = find(name);
    return member ? member->number : 0;
}

const std::string& StaticRecord::getString(std::string_view name) const {
    // Static because a reference to it is returned.
    static const std::string none;
    const StaticMember* member = find(name);
    return member ? member->text : none;
}

void StaticDocument::clear() {
    rows.clear();
    rowOfId.clear();
}

void StaticDocument::append(std::vector<StaticMember> members) {
    // Runs before the move empties `members`. For a duplicate id try_emplace keeps the earlier
    // row.
    rowOfId.try_emplace(StaticRecord(members).id(), rows.size());
    rows.push_back(std::move(members));
}

StaticRecord StaticDocument::find(int id) const {
    const auto found = rowOfId.find(id);
    return found == rowOfId.end() ? StaticRecord() : StaticRecord(rows[found->second]);
}

std::vector<StaticRecord> StaticDocument::records() const {
    return {rows.begin(), rows.end()};
}
