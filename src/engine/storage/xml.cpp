/*
 * Keeps pugixml behind a hidden state: the text is parsed once, and each `Select` copies the
 * attributes of the matching elements into plain maps, which may outlive the document.
 */
#include "engine/storage/xml.h"

#include <pugixml.hpp>

namespace Quorlin {

struct XmlDocument::State {
    pugi::xml_document document;
};

const std::string& XmlElement::operator[](const std::string& name) const {
    const auto attribute = attributes.find(name);
    if (attribute == attributes.end()) throw BadData("the attribute \"" + name + "\" is missing");
    return attribute->second;
}

XmlDocument::XmlDocument(std::string_view text) : m_State(std::make_unique<State>()) {
    // `load_buffer` parses a copy, so the caller's text need not outlive this constructor.
    const auto result = m_State->document.load_buffer(text.data(), text.size());
    if (!result) throw BadData(result.description());
}

XmlDocument::~XmlDocument() = default;

std::vector<XmlElement> XmlDocument::Select(const std::string& path) const {
    auto matches = m_State->document.select_nodes(path.c_str());
    // An XPath result has no promised order until it is sorted.
    matches.sort();
    std::vector<XmlElement> elements;
    for (const auto& match : matches) {
        auto& attributes = elements.emplace_back().attributes;
        for (const auto& attribute : match.node().attributes()) attributes.emplace(attribute.name(), attribute.value());
    }
    return elements;
}

}  // namespace Quorlin
