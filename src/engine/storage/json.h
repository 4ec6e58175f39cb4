#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/storage/files.h"

namespace Quorlin {

/// Text that does not parse, or a value that its reader cannot use.
struct BadData : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// A view of one value of a document that is being read. Whatever is missing or of another type throws `BadData`.
class JsonValue {
public:
    /// Hands the document's root to `read`; the views die when it returns. Only one value, in UTF-8, with nothing but
    /// white space after it, parses.
    static void Parse(std::string text, const std::function<void(JsonValue)>& read);

    bool Has(std::string_view key) const;
    JsonValue operator[](std::string_view key) const;
    std::vector<std::string> Keys() const;
    std::vector<JsonValue> Items() const;

    bool IsString() const;
    bool IsInt() const;
    std::string AsString() const;
    int AsInt() const;
    /// Always finite.
    float AsFloat() const;
    /// From `low` to `high`; anything else is a value that no screen can use.
    float AsFloat(float low, float high) const;
    Vec3 AsVec3() const { return {(*this)["x"].AsFloat(), (*this)["y"].AsFloat(), (*this)["z"].AsFloat()}; }
    /// With every axis from -`bound` to `bound`.
    Vec3 AsVec3(float bound) const;
    /// Each within `bound` on every axis, and no more than `most` of them.
    std::vector<Vec3> AsPoints(float bound, size_t most) const;
    /// The list's items, when there are no more than `most`.
    std::vector<JsonValue> Items(size_t most) const;
    Color AsColor() const;
    /// With every channel from 0 to `high`.
    Color AsColor(float high) const;

private:
    explicit JsonValue(const void* node) : m_Node(node) {}
    const void* m_Node;
};

/// Reads a stored file of at most `limit` bytes through `read`, which throws `BadData` for values it cannot use. True
/// when all went well. A file that fails is set aside as damaged, and then counts as missing; let `read` change nothing
/// but its own result.
[[nodiscard]] bool ReadJsonFile(const Path& file, size_t limit, const std::function<void(JsonValue)>& read);

/// Writes a document front to back: `json.Object([&] { json.Key("size").Value(3); })`.
class JsonWriter {
public:
    enum class Style { Compact, Pretty };
    explicit JsonWriter(Style style = Style::Compact);
    ~JsonWriter();

    JsonWriter& Key(std::string_view key);
    void Object(const std::function<void()>& writeMembers);
    void Array(const std::function<void()>& writeItems);
    void Value(std::string_view text);
    void Value(int number);
    /// With the fewest digits that read back exactly; 0 for a number that is not finite.
    void Value(float number);
    void Value(Vec3 vector);
    void Value(const Color& color);
    template <class T>
    void Value(const std::vector<T>& items) {
        Array([&] {
            for (const T& item : items) Value(item);
        });
    }

    /// Lasts as long as the writer.
    std::string_view Text() const;

private:
    struct State;
    std::unique_ptr<State> m_State;
};

}  // namespace Quorlin
