#pragma once

#include <map>
#include <memory>

#include "engine/storage/json.h"

namespace Quorlin {

/// The attributes of one element.
struct XmlElement {
    std::map<std::string, std::string> attributes;

    /// Throws `BadData` when there is none of that name.
    const std::string& operator[](const std::string& name) const;
};

/// A document that has been read. Entities that it declares are never expanded, nor is anything else fetched.
class XmlDocument {
public:
    /// Throws `BadData` for a text that is not well-formed.
    explicit XmlDocument(std::string_view text);
    ~XmlDocument();

    /// The elements at a path from the root, such as "LOAD/Img", in the document's order.
    std::vector<XmlElement> Select(const std::string& path) const;

private:
    struct State;
    std::unique_ptr<State> m_State;
};

}  // namespace Quorlin
