/*
 * Gives typed access to the user map, which holds the player's data as variants under key names.
 * Reads tolerate missing entries and mostly fall back to zero or a default, while writes create
 * the entry or lengthen the list as needed. Methods named set often change memory only, whereas
 * storeUserDataInt and a few others also save, so check which one a change needs.
 */
#include "state/Internals.h"
#include "state/StateHost.h"
#include "state/StateUtil.h"
#include "state/UserDatabase.h"

using backend::Variant;

namespace {

/// No list of the user map is longer; an index beyond it is a mistake.
constexpr int kLongestList = AchievementIndex::ListSize;

int64_t flagMask(int bit) {
    // The remainder keeps the shift between 0 and 31, so bit 33 is the same flag as bit 1. The
    // 64-bit operand keeps bit 31 positive.
    return int64_t{1} << (static_cast<unsigned>(bit) % 32);
}

void padList(Variant& value, size_t size) {
    Variant::Vector& list = value.mutable_vector();
    // Only lengthens the list, filling with zeros; entries already there are kept.
    if (list.size() < size) list.resize(size, 0);
}

} // namespace

const Variant& userValue(const GameData& data, UserDataKey key) {
    // Shared result for absent keys, so that reading does not insert an entry into the map.
    static const Variant absent;
    const StateGuard guard;
    const auto found = data.userMap.find(GameUtil::getUserDataKeyName(key));
    return found == data.userMap.end() ? absent : found->second;
}

Variant& mutableUserValue(GameData& data, UserDataKey key) {
    const StateGuard guard;
    // Creates an empty entry if the key is absent, so use it for writing and userValue for
    // reading.
    return data.userMap[GameUtil::getUserDataKeyName(key)];
}

int64_t GameData::getUserDataInt(UserDataKey key) const {
    const Variant& value = userValue(*this, key);
    return value.is_int64() ? value.int64_value() : 0;
}

void GameData::setUserDataInt(UserDataKey key, int64_t value) {
    mutableUserValue(*this, key) = value;
}

void GameData::storeUserDataInt(UserDataKey key, int64_t value) {
    setUserDataInt(key, value);
    UserDatabase::getInstance()->saveUserData(key);
}

int GameData::getUserListInt(UserDataKey key, int index) const {
    const Variant::Vector& list = userValue(*this, key).vector();
    return index >= 0 && index < std::ssize(list) ? list[index].int_value() : 0;
}

void GameData::setUserListInt(UserDataKey key, int index, int value) {
    // An index out of range is dropped silently, which keeps a wrong one from growing the list
    // without limit.
    if (index < 0 || index >= kLongestList) return;
    Variant& list = mutableUserValue(*this, key);
    // Writing index 3 of an empty list first makes it four zeros long, then replaces the last.
    padList(list, index + 1);
    list.mutable_vector()[index] = value;
}

std::string GameData::getNickname() const {
    const Variant& nickname = userValue(*this, UserDataKey::Nickname);
    return nickname.is_string() ? nickname.string_value() : kDefaultNickname;
}

void GameData::setNickname(const std::string& nickname) {
    mutableUserValue(*this, UserDataKey::Nickname) = nickname;
}

int GameData::getLevel() const {
    // Computed from the experience points, not read from the separately stored Level value that
    // other methods use.
    return GameUtil::getLevel(saturate(getUserDataInt(UserDataKey::Exp)));
}

bool GameData::getDataFlag(int bit) const {
    return getUserDataInt(UserDataKey::DataFlag) & flagMask(bit);
}

void GameData::setDataFlag(int bit) {
    // A flag that is already set causes no write. Nothing here clears a flag again.
    if (!getDataFlag(bit))
        storeUserDataInt(UserDataKey::DataFlag, getUserDataInt(UserDataKey::DataFlag) | flagMask(bit));
}

int GameData::getHeroCouponCnt(int index) const {
    return getUserListInt(UserDataKey::HeroCouponCnt, index);
}

void GameData::addHeroCoupon(int index, int count) {
    if (index >= HeroCoupon::ListSize) return;
    // Brings the list to its full length first, so that what is saved has an entry for each coupon
    // kind.
    checkHeroCouponCnt();
    setUserListInt(UserDataKey::HeroCouponCnt, index, saturate(int64_t{getHeroCouponCnt(index)} + count));
    UserDatabase::getInstance()->saveUserData(UserDataKey::HeroCouponCnt);
}

void GameData::checkHeroCouponCnt() {
    padList(mutableUserValue(*this, UserDataKey::HeroCouponCnt), HeroCoupon::ListSize);
}

bool GameData::getBuyPackageFlag(int index) const {
    return getUserListInt(UserDataKey::Pack, index) == 1;
}

void GameData::setBuyPackage(int index, bool save) {
    // A list of the full length or longer keeps its length; a shorter one grows to it.
    Variant& flags = mutableUserValue(*this, UserDataKey::Pack);
    padList(flags, PackageIndex::ListSize);
    Variant::Vector& list = flags.mutable_vector();
    // An index outside the list marks no package, though the lengthened list is still saved when
    // asked for.
    if (index >= 0 && index < std::ssize(list)) list[index] = 1;
    if (save) UserDatabase::getInstance()->saveUserData(UserDataKey::Pack);
}

bool GameData::getPackageBuyAll() const {
    using namespace PackageIndex;
    // Asks about these four packages only; others do not affect the answer.
    return std::ranges::all_of(std::array{Starter, FiveHero, Premium, SecondStarter},
                               [this](int index) { return getBuyPackageFlag(index); });
}

bool GameData::getBannerRemoveFlag() const {
    return userValue(*this, UserDataKey::BannerFlag).bool_value();
}

void GameData::setBannerRemoveFlag(bool removed) {
    mutableUserValue(*this, UserDataKey::BannerFlag) = removed;
}

void GameData::removeBannerByCoupon() {
    // Once the flag is set, further calls neither save nor notify the host again.
    if (getBannerRemoveFlag()) return;
    setBannerRemoveFlag(true);
    UserDatabase::getInstance()->saveUserData(UserDataKey::BannerFlag);
    // The host is told after the flag has been set and handed to the database, so it already finds
    // the new state.
    StateHost::get().bannerRemoved();
}
