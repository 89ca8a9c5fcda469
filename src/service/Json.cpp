/*
 * Carries values between JSON text and the store's Variant by two recursive walks. Parsing builds
 * a whole rapidjson document first and then copies it into a Variant, while one flag shared by the
 * entire recursion reports nesting beyond the store's limit. Writing goes from the Variant
 * straight into a string buffer.
 */
#include "service/Json.h"

#include "platform/backend/Tree.h"

#include <rapidjson/document.h>
#include <rapidjson/writer.h>

namespace service {
namespace {

using backend::Variant;

// The length is passed along so that a string with an escaped zero character inside is kept whole.
std::string textOf(const rapidjson::Value& json) {
    return {json.GetString(), json.GetStringLength()};
}

// The root has depth 0, so a value at kMaxDepth still passes and one below it sets `tooDeep`. From
// then on each call returns null at once, and the half-filled result must be thrown away, as
// parseJson does.
Variant convert(const rapidjson::Value& json, int depth, bool& tooDeep) {
    tooDeep |= depth > backend::tree::kMaxDepth;
    if (tooDeep || json.IsNull()) return {};
    if (json.IsBool()) return json.GetBool();
    // Tried before the double, so 5 stays an integer, while 5.0 and whole numbers outside the
    // int64 range become doubles.
    if (json.IsInt64()) return json.GetInt64();
    if (json.IsNumber()) return json.GetDouble();
    if (json.IsString()) return textOf(json);
    if (json.IsArray()) {
        Variant::Vector elements;
        for (const auto& element : json.GetArray())
            elements.push_back(convert(element, depth + 1, tooDeep));
        return elements;
    }
    Variant::Map members;
    // When a name occurs twice in an object, the later member replaces the earlier one.
    for (const auto& member : json.GetObject())
        members[textOf(member.name)] = convert(member.value, depth + 1, tooDeep);
    return members;
}

void write(rapidjson::Writer<rapidjson::StringBuffer>& out, const Variant& value) {
    switch (value.type()) {
    case Variant::kTypeInt64: out.Int64(value.int64_value()); break;
    case Variant::kTypeDouble: out.Double(value.double_value()); break;
    case Variant::kTypeBool: out.Bool(value.bool_value()); break;
    case Variant::kTypeString: out.String(value.string_value()); break;
    case Variant::kTypeVector:
        out.StartArray();
        for (const Variant& element : value.vector())
            write(out, element);
        out.EndArray();
        break;
    case Variant::kTypeMap:
        out.StartObject();
        for (const auto& [key, child] : backend::tree::orderedChildren(value)) {
            out.String(key);
            write(out, *child);
        }
        out.EndObject();
        break;
    default: out.Null();
    }
}

} // namespace

std::optional<Variant> parseJson(std::string_view text) {
    // The iterative parser does not recurse on the call stack, so deeply nested text reaches the
    // depth check in convert instead of exhausting the stack.
    constexpr unsigned kFlags = rapidjson::kParseIterativeFlag | rapidjson::kParseValidateEncodingFlag;
    rapidjson::Document document;
    if (document.Parse<kFlags>(text.data(), text.size()).HasParseError()) return std::nullopt;
    bool tooDeep = false;
    Variant value = convert(document, 0, tooDeep);
    if (tooDeep) return std::nullopt;
    return value;
}

std::string toJson(const Variant& value) {
    rapidjson::StringBuffer buffer;
    rapidjson::Writer writer(buffer);
    write(writer, value);
    return {buffer.GetString(), buffer.GetSize()};
}

} // namespace service
