/*
 * Fades the bars of a screen together and switches between the tools of a lower bar. ToolBars
 * polls the touches in Update to bring the bars back, while ToolPanels acts on calls and shows its
 * first tool in Awake.
 */
#include "frame/kit/tool_bars.h"

#include "common/extensions.h"
#include "engine/input/input.h"
#include "frame/kit/shake.h"

namespace Quorlin::kit {

void ToolBars::Include(Object& bar) { m_Groups.emplace_back(CustomExtensions::GetOrAddComponent<CanvasGroup>(bar)); }

void ToolBars::HideWhileTouched() {
    Hide();
    // Has to follow Hide, because FadeTo clears the flag so that a plain Show or Hide ends the
    // waiting.
    m_UntilLifted = true;
}

void ToolBars::Update() {
    if (m_UntilLifted && std::ranges::none_of(Input::Touches(), &Touch::IsDown)) Show();
}

void ToolBars::FadeTo(float alpha) {
    m_UntilLifted = false;
    for (const auto& group : m_Groups) {
        // Takes effect at once, without waiting for the fade.
        group->m_BlocksRaycasts = alpha > 0;
        tween::Field(*this, *group, &CanvasGroup::m_Alpha, alpha, kFadeSeconds);
    }
}

void ToolPanels::Awake() {
    if (!m_Tools.empty()) Show(m_Tools.front().name);
}

const ToolPanels::Tool* ToolPanels::Show(std::string_view toolName) {
    const auto chosen = std::ranges::find(m_Tools, toolName, &Tool::name);
    if (chosen == m_Tools.end()) return nullptr;
    for (const Tool& tool : m_Tools) {
        tool.mark->SetActive(&tool == &*chosen);
        tool.panel->SetActive(&tool == &*chosen);
    }
    // Points into m_Tools, so adding a tool may invalidate it.
    return &*chosen;
}

void ToolPanels::SelectTool(std::string_view toolName) {
    const Tool* tool = Show(toolName);
    if (!tool) return;
    Shake(*this, *tool->button);
    m_Selected.Raise(tool->name);
}

}  // namespace Quorlin::kit
