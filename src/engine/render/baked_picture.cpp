/*
 * Gathers renderings of components in one texture of the screen's size and shows it as a single
 * quad. Each bake paints over the earlier ones, so the texture is made and cleared only before the
 * first.
 */
#include "engine/render/baked_picture.h"

#include "engine/render/draw_list.h"
#include "engine/render/renderer.h"

namespace Quorlin {
namespace {

uint64_t s_Versions = 0;

}  // namespace

void BakedPicture::Bake(std::span<const Component* const> components) {
    if (!m_Target) {
        const Size size = Renderer::Get().ScreenSize();
        m_Target = std::make_unique<gl::Target>(size);
        const auto surface = gl::Surface::Of(*m_Target);
        surface.Use();
        surface.Clip(surface.Bounds());
        surface.ClearClip(kClear);
    }
    m_World = Renderer::Get().PaintOver(*m_Target, components);
    // The counter is shared by all pictures, so no two bakes carry the same number.
    m_Version = ++s_Versions;
}

void BakedPicture::Draw(const DrawScope& scope) const {
    if (!m_Target) return;
    DrawScope world = scope;
    world.toWorld = Mat4(1);
    scope.list.AddTexture(world, {&m_Target->Picture(), m_Version}, m_World,
                          {.sorting = m_Sorting, .tiling = Rect{{0, 0}, {1, 1}}});
}

}  // namespace Quorlin
