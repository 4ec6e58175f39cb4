/*
 * Gives several small interface components their behaviour; each works alone from its engine
 * callbacks and shares no state with the others.
 */
#include "frame/ui/small_components.h"

#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "platform/toast.h"

namespace Quorlin {

void ScrollingControl::Update() {
    pos.resize(Owner().ChildCount());
    // A single child would make the step below a division by zero.
    if (pos.size() < 2) return;
    const float step = 1 / static_cast<float>(pos.size() - 1);
    // Five children give stops at 0, 0.25, 0.5, 0.75 and 1.
    for (size_t i = 0; i < pos.size(); ++i) pos[i] = step * static_cast<float>(i);

    Scrollbar& bar = *scrollbar->Get<Scrollbar>();
    if (Input::PointerWentDown()) {
        scroll_pos = bar.Value();
        return;
    }
    for (const float stop : pos) {
        // Setting even an unchanged value would end the list's glide.
        const float pulled = std::lerp(bar.Value(), stop, kSnapFactor);
        if (std::abs(scroll_pos - stop) < step / 2 && pulled != bar.Value()) bar.SetValue(pulled);
    }
}

void TriggerInfiniteScroll::OnEnable() {
    // Stops a glide left over from the last showing before the list is set up again.
    scrollRect->m_Velocity = 0;
    infiniteScroll->Init();
}

void AssignCanvasCamera::Awake() {
    for (const auto& canvas : myCanvasArray) canvas->m_Camera = Camera::Main();
}

Routine Basecraft::FpsDisplay::Measure() {
    while (true) {
        const int64_t firstFrame = Time::FrameCount();
        const double since = Time::Now();
        co_await Seconds(updateFrequency);
        const auto frames = static_cast<double>(Time::FrameCount() - firstFrame);
        // Divides by the time that really passed, since the wait can overrun: 61 frames in 1.02
        // seconds show as 60 FPS.
        text->m_Text = fmt::format("{:.0f} FPS", frames / (Time::Now() - since));
    }
}

void AndroidNative::NativeUtils::ShowAndroidToastMessage(const std::string& message) { Toast::Get().Show(message); }

}  // namespace Quorlin
