#pragma once

#include "engine/ui/canvas.h"

namespace Quorlin::kit {

/// Fades a screen's tool bars out while a finger draws. Hidden bars let touches through.
class ToolBars : public Component {
public:
    void Hide() { FadeTo(0.0f); }
    void Show() { FadeTo(1.0f); }
    /// Hides the bars until the last finger has lifted, whichever finger that is.
    void HideWhileTouched();

    /// Makes `bar` fade with the others.
    void Include(Object& bar);

private:
    static constexpr float kFadeSeconds = 0.25f;
    void FadeTo(float alpha);
    void Update() override;

    bool m_UntilLifted = false;

    std::vector<Handle<CanvasGroup>> m_Groups;
};

/// The tools of a bottom bar, of which one at a time shows its panel and its mark.
class ToolPanels : public Component {
public:
    struct Tool {
        std::string name;
        Handle<Object> button;
        Handle<Object> mark;
        Handle<Object> panel;
    };

    /// Shows the tool and shakes its button. An unknown name does nothing.
    void SelectTool(std::string_view toolName);
    /// The same without the shake. Returns the tool, or null.
    const Tool* Show(std::string_view toolName);

    /// The first one shows at the start.
    std::vector<Tool> m_Tools;
    /// Raised by `SelectTool` with the tool's name.
    Event<const std::string&> m_Selected;

private:
    void Awake() override;
};

}  // namespace Quorlin::kit
