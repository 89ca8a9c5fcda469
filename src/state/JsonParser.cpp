/*
 * Turns a JSON array of flat objects into the records of a StaticDocument. Bytes read from an
 * asset are descrambled if needed, then parsed as text, and each object is appended as a list of
 * named members. Array elements that are not objects are skipped without failing the load.
 */
#include "state/JsonParser.h"

#include "platform/engine/Files.h"

#include <rapidjson/document.h>

namespace {

/// The asset build scrambles the documents with the same byte.
constexpr char kScrambleKey = 0x5A;

std::vector<StaticMember> membersOf(const rapidjson::Value& record) {
    std::vector<StaticMember> members;
    for (auto it = record.MemberBegin(); it != record.MemberEnd(); ++it) {
        StaticMember& member = members.emplace_back();
        member.name = it->name.GetString();
        // A fraction, or a number too large for an int, fails IsInt(), and the member then keeps
        // its initial number.
        if (it->value.IsInt()) member.number = it->value.GetInt();
        if (it->value.IsString()) member.text = it->value.GetString();
    }
    return members;
}

} // namespace

bool JsonParser::createJsonWithFile(const std::string& path, StaticDocument* document, bool scrambled) {
    // A missing file becomes empty text, which fails to parse and so returns false.
    std::string bytes = files::readAsset(path).value_or("");
    if (scrambled) decryptionData(bytes.data(), static_cast<long>(bytes.size()));
    return createJsonWithText(bytes, document);
}

bool JsonParser::createJsonWithText(const std::string& json, StaticDocument* document) {
    // Cleared before parsing, so that a failure leaves no old records behind.
    document->clear();
    rapidjson::Document parsed;
    // The iterative parser keeps deep nesting off the call stack.
    parsed.Parse<rapidjson::kParseIterativeFlag>(json.c_str());
    if (parsed.HasParseError() || !parsed.IsArray()) return false;
    for (const rapidjson::Value& record : parsed.GetArray())
        if (record.IsObject()) document->append(membersOf(record));
    return true;
}

char* JsonParser::decryptionData(char* bytes, long length) {
    // XOR with one byte undoes itself, so the same loop scrambles and descrambles.
    for (long i = 0; i < length; ++i)
        bytes[i] ^= kScrambleKey;
    return bytes;
}
