#pragma once

#include "engine/core/object.h"

namespace Quorlin {

/// Reveals a mandala scene, keeps its top bar clear of the banner and leaves it on the back key.
class MandalaFrame : public Component {
public:
    explicit MandalaFrame(Object& topBar) : m_TopBar(topBar) {}

private:
    void Start() override;
    void Update() override;

    Handle<Object> m_TopBar;
};

/// On the column: fades swatches out towards the ends of its window, and keeps a ring on the one at the selector.
class ColumnLook : public Component {
public:
    ColumnLook(Object& ring, const Object& selector) : m_Ring(ring), m_Selector(selector) {}

private:
    void BeforeDraw() override;

    Handle<Object> m_Ring;
    Handle<const Object> m_Selector;
};

/// The mandala's brush buttons: each gives every swatch its number of copies, so that colour and count are chosen
/// apart.
class CopyCountPicker : public Component {
public:
    void Choose(int copies);

    struct Choice {
        int copies;
        Handle<Object> mark;
    };
    std::vector<Choice> m_Choices;
};

}  // namespace Quorlin
