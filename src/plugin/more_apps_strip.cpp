/*
 * Lays out the strip in proportion to the screen's width and divides the part beside the emblem
 * equally among the icons. On a screen 1080 wide the strip is 270 by 90, with 101 kept for the
 * emblem and gaps of 8.
 */
#include "plugin/more_apps_strip.h"

#include "engine/content/catalogue.h"
#include "engine/core/screen.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphics.h"

namespace Quorlin::VantorPlugin::MoreApps {

Object& AddMoreAppsStrip(Object& canvas, const std::vector<StripIcon>& icons) {
    constexpr float kLift = 10;
    const float width = Screen::Width();
    const Vec2 size{width * 0.25f, width * 0.25f / 3};
    const float emblem = std::trunc(width * 0.3f / 3.2f);
    const float gap = std::trunc(width * 0.3f / 40);
    Log::Debug("canvas width :{} canvas width : {}", width * 0.35f, size.y);

    Object& strip = canvas.AddChild("Background", Anchors::Corner(Anchor::kBottom, size));
    strip.m_Rect.position.y = kLift;
    strip.Add<Image>(LoadSprite("panel_moreApps"), kWhite.WithAlpha(0.5f));

    // The icons share what is right of the picture's emblem.
    const float step = (size.x - emblem) / static_cast<float>(icons.size());
    // Three icons on that screen give a step of 169 / 3 = 56.3, so the first is centred at 101 +
    // (56.3 - 8) / 2 = 125.2. Each icon's gap follows it, the last one's included.
    Vec2 center{emblem + (step - gap) / 2, 0};
    for (const StripIcon& icon : icons) {
        Object& button = strip.AddChild(fmt::format("MoreAppsBottom_{}", strip.ChildCount()),
                                        Anchors::At(Anchor::kLeft, center, {step - gap, size.y - 2 * gap}));
        button.Add<Button>().m_OnClick.Subscribe(button, icon.onClick);
        if (icon.picture) button.Add<Image>(icon.picture).m_RaycastTarget = true;
        center.x += step;
    }
    return strip;
}

}  // namespace Quorlin::VantorPlugin::MoreApps
