#pragma once

#include <span>

#include "engine/core/object.h"
#include "engine/render/gl.h"
#include "engine/render/looks.h"

namespace Quorlin {

/// What some components once showed, kept in a texture the size of the screen and shown in their stead, so that
/// their number no longer costs anything. Its object stays at the origin of the world, under a camera that keeps
/// still.
class BakedPicture : public Component {
public:
    /// Adds what `components` show now over what it holds. They may then go.
    void Bake(std::span<const Component* const> components);

    Sorting m_Sorting{SortingLayer::Effects, 0};

private:
    void Draw(const DrawScope& scope) const override;

    std::unique_ptr<gl::Target> m_Target;
    Rect m_World;  ///< What the texture covers.
    uint64_t m_Version = 0;
};

}  // namespace Quorlin
