/*
 * Reads and writes JSON through rapidjson, kept out of the public types by an untyped pointer and
 * a hidden state. Reading starts in ReadJsonFile, which fetches the bytes and parses them; its
 * callback walks the document through views that check a node's type before they use it, and a
 * BadData that leaves the walk has the file set aside. Writing appends front to back to one
 * buffer, through a compact or a pretty writer, with nested callbacks filling the objects and
 * arrays.
 */
#include "engine/storage/json.h"

#include <rapidjson/document.h>
#include <rapidjson/error/en.h>
#include <rapidjson/prettywriter.h>
#include <rapidjson/stringbuffer.h>

#include <array>
#include <charconv>

#include "engine/core/log.h"
#include "engine/core/text.h"

namespace Quorlin {
namespace {

// The cast back from void checks nothing, so each node must have been stored as a pointer to
// exactly this type.
const rapidjson::Value& Node(const void* node) { return *static_cast<const rapidjson::Value*>(node); }

const rapidjson::Value& Expect(const void* node, bool (rapidjson::Value::*isRightType)() const, const char* type) {
    if (!(Node(node).*isRightType)()) throw BadData(fmt::format("expected {}", type));
    return Node(node);
}

const rapidjson::Value* FindMember(const void* node, std::string_view key) {
    const auto& object = Expect(node, &rapidjson::Value::IsObject, "an object");
    const auto member = object.FindMember(rapidjson::Value(rapidjson::StringRef(key.data(), key.size())));
    return member == object.MemberEnd() ? nullptr : &member->value;
}

// Gives the shortest digits for a float: 0.1f becomes 0.1, where its value as a double would need
// 0.10000000149011612. JSON has no form for infinity or NaN, so 0 stands in.
void AppendNumber(std::string& text, float number) {
    std::array<char, 32> digits;
    text.append(digits.data(), std::to_chars(digits.begin(), digits.end(), std::isfinite(number) ? number : 0.0f).ptr);
}

}  // namespace

// The strings are decoded in place, so the document points into `text`, which is held by value to
// outlive the call of `read`.
void JsonValue::Parse(std::string text, const std::function<void(JsonValue)>& read) {
    // The parser stops at a NUL, and would take what follows it for the end of the text.
    if (text.find('\0') != std::string::npos) throw BadData("it holds a NUL");
    rapidjson::Document document;
    // Iterative, so that no depth of nesting can overflow the stack.
    document.ParseInsitu<rapidjson::kParseIterativeFlag | rapidjson::kParseValidateEncodingFlag>(text.data());
    if (document.HasParseError()) throw BadData(rapidjson::GetParseError_En(document.GetParseError()));
    // Converted to the base class first, since Node casts the void pointer back to a Value and not
    // to a Document.
    read(JsonValue(static_cast<const rapidjson::Value*>(&document)));
}

bool JsonValue::Has(std::string_view key) const { return FindMember(m_Node, key) != nullptr; }

JsonValue JsonValue::operator[](std::string_view key) const {
    const auto* member = FindMember(m_Node, key);
    if (!member) throw BadData(fmt::format("\"{}\" is missing", key));
    return JsonValue(member);
}

std::vector<std::string> JsonValue::Keys() const {
    std::vector<std::string> keys;
    for (const auto& member : Expect(m_Node, &rapidjson::Value::IsObject, "an object").GetObject()) {
        keys.push_back(JsonValue(&member.name).AsString());
    }
    return keys;
}

std::vector<JsonValue> JsonValue::Items() const {
    std::vector<JsonValue> items;
    for (const auto& item : Expect(m_Node, &rapidjson::Value::IsArray, "a list").GetArray())
        items.push_back(JsonValue(&item));
    return items;
}

bool JsonValue::IsString() const { return Node(m_Node).IsString(); }

// False for 3.0, which is parsed as a double, and for 3000000000, which is over the range of an
// int.
bool JsonValue::IsInt() const { return Node(m_Node).IsInt(); }

std::string JsonValue::AsString() const {
    const auto& text = Expect(m_Node, &rapidjson::Value::IsString, "a text");
    return {text.GetString(), text.GetStringLength()};
}

int JsonValue::AsInt() const { return Expect(m_Node, &rapidjson::Value::IsInt, "a whole number").GetInt(); }

float JsonValue::AsFloat() const {
    const double number = Expect(m_Node, &rapidjson::Value::IsNumber, "a number").GetDouble();
    // Negated so that a NaN would fail as well. 1e39 fits a double but is over the largest float,
    // about 3.4e38, and throws before the cast.
    if (!(std::abs(number) <= std::numeric_limits<float>::max())) throw BadData("a number is not finite");
    return static_cast<float>(number);
}

float JsonValue::AsFloat(float low, float high) const {
    const float number = AsFloat();
    if (number < low || number > high) throw BadData(fmt::format("{} is not from {} to {}", number, low, high));
    return number;
}

Vec3 JsonValue::AsVec3(float bound) const {
    return {(*this)["x"].AsFloat(-bound, bound), (*this)["y"].AsFloat(-bound, bound),
            (*this)["z"].AsFloat(-bound, bound)};
}

std::vector<JsonValue> JsonValue::Items(size_t most) const {
    const auto& list = Expect(m_Node, &rapidjson::Value::IsArray, "a list");
    // Checked before Items builds its vector, so that an overlong list costs no further memory.
    if (list.Size() > most) throw BadData(fmt::format("a list has more than {} items", most));
    return Items();
}

std::vector<Vec3> JsonValue::AsPoints(float bound, size_t most) const {
    std::vector<Vec3> points;
    for (const JsonValue item : Items(most)) points.push_back(item.AsVec3(bound));
    return points;
}

Color JsonValue::AsColor() const {
    return {(*this)["r"].AsFloat(), (*this)["g"].AsFloat(), (*this)["b"].AsFloat(), (*this)["a"].AsFloat()};
}

Color JsonValue::AsColor(float high) const {
    return {(*this)["r"].AsFloat(0, high), (*this)["g"].AsFloat(0, high), (*this)["b"].AsFloat(0, high),
            (*this)["a"].AsFloat(0, high)};
}

bool ReadJsonFile(const Path& file, size_t limit, const std::function<void(JsonValue)>& read) {
    auto [text, damage] = Files::ReadChecked(file, limit);
    try {
        // Comes before the test of `text`: a damaged file has no bytes either, and would pass for
        // a missing one and stay in place.
        if (!damage.empty()) throw BadData(damage);
        if (!text) return false;
        JsonValue::Parse(std::move(*text), read);
        return true;
    } catch (const BadData& error) {
        Files::SetAsideDamaged(file, error.what());
    } catch (const std::bad_alloc&) {
        // Too little memory says nothing against the file, so it stays where it is.
        Log::Error("Cannot read {}: there is not enough memory", file.string());
    }
    return false;
}

struct JsonWriter::State {
    /// The two writers share no virtual interface.
    void With(const auto& write) { isPretty ? write(pretty) : write(compact); }
    /// The writer sees to comma and indentation; the text itself goes into the buffer in one copy.
    void WriteScratch(rapidjson::Type type) {
        With([type](auto& writer) { writer.RawValue("", 0, type); });
        // Push must follow the empty raw value, which has by then put out the comma, colon or
        // indentation that is due and counted the value.
        std::ranges::copy(scratch, buffer.Push(scratch.size()));
    }
    void Nest(const std::function<void()>& writeInside) {
        ++depth;
        writeInside();
        --depth;
    }

    bool isPretty = false;
    int depth = 0;
    std::string scratch;
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> compact{buffer};
    rapidjson::PrettyWriter<rapidjson::StringBuffer> pretty{buffer};
};

JsonWriter::JsonWriter(Style style) : m_State(std::make_unique<State>()) {
    m_State->isPretty = style == Style::Pretty;
    // Has to match the tabs that the vectors write for themselves.
    m_State->pretty.SetIndent('\t', 1);
}

JsonWriter::~JsonWriter() = default;

// A key is a text like any other: the writer tells keys from values by their turn within the
// object, so each key needs exactly one value after it.
JsonWriter& JsonWriter::Key(std::string_view key) {
    Value(key);
    return *this;
}

void JsonWriter::Object(const std::function<void()>& writeMembers) {
    m_State->With([](auto& writer) { writer.StartObject(); });
    m_State->Nest(writeMembers);
    m_State->With([](auto& writer) { writer.EndObject(); });
}

void JsonWriter::Array(const std::function<void()>& writeItems) {
    m_State->With([](auto& writer) { writer.StartArray(); });
    m_State->Nest(writeItems);
    m_State->With([](auto& writer) { writer.EndArray(); });
}

void JsonWriter::Value(std::string_view text) {
    // What the app's files hold must read back, and the reader refuses text that is not UTF-8.
    const std::string valid = ValidUtf8(text);
    m_State->With([&valid](auto& writer) { writer.String(valid.data(), valid.size()); });
}

void JsonWriter::Value(int number) {
    m_State->With([number](auto& writer) { writer.Int(number); });
}

void JsonWriter::Value(float number) {
    m_State->scratch.clear();
    AppendNumber(m_State->scratch, number);
    m_State->WriteScratch(rapidjson::kNumberType);
}

/// A page is mostly points, so they are put together here and handed to the writer in one piece.
void JsonWriter::Value(Vec3 vector) {
    std::string& text = m_State->scratch;
    const auto breakLine = [&](int depth) {
        if (m_State->isPretty) text.append(1, '\n').append(depth, '\t');
    };
    constexpr std::array<std::string_view, 3> kKeys{"\"x\":", "\"y\":", "\"z\":"};
    text.clear();
    for (int axis = 0; axis < 3; ++axis) {
        text += axis == 0 ? '{' : ',';
        // In an array at depth 1, pretty: the writer has indented the opening brace by one tab,
        // the members get two, and the closing brace one again. Compact, (1, 0.5, 0) becomes
        // {"x":1,"y":0.5,"z":0}.
        breakLine(m_State->depth + 1);
        text += kKeys[axis];
        if (m_State->isPretty) text += ' ';
        AppendNumber(text, vector[axis]);
    }
    breakLine(m_State->depth);
    text += '}';
    m_State->WriteScratch(rapidjson::kObjectType);
}

void JsonWriter::Value(const Color& color) {
    Object([&] {
        Key("r").Value(color.r);
        Key("g").Value(color.g);
        Key("b").Value(color.b);
        Key("a").Value(color.a);
    });
}

// To be taken once the document is complete, since further writing can move the buffer that the
// view points into.
std::string_view JsonWriter::Text() const { return {m_State->buffer.GetString(), m_State->buffer.GetSize()}; }

}  // namespace Quorlin
