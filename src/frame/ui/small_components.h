#pragma once

#include "engine/ui/canvas.h"
#include "engine/ui/graphics.h"
#include "engine/ui/scroll_lists.h"

namespace Quorlin {

/// Draws a scrollbar towards the nearest of a row of even stops, one for each child of this object.
class ScrollingControl : public Component {
public:
    Handle<Object> scrollbar;

private:
    /// The share of the way to the stop that is covered in a frame. At 0 the list scrolls freely.
    static constexpr float kSnapFactor = 0;
    void Update() override;

    float scroll_pos = 0;
    std::vector<float> pos;
};

/// Starts an endless list afresh whenever it is shown.
class TriggerInfiniteScroll : public Component {
public:
    Handle<ScrollView> scrollRect;
    Handle<InfiniteScroll> infiniteScroll;

private:
    void OnEnable() override;

    void NeedParts(Parts& parts) const override { QUORLIN_NEED(parts, scrollRect, infiniteScroll); }
};

/// Gives canvases the scene's main camera.
class AssignCanvasCamera : public Component {
public:
    std::vector<Handle<Canvas>> myCanvasArray;

private:
    void Awake() override;
};

/// Marks an object that spans the screen's width; its anchors do the work.
class StrechToWidth : public Component {};

namespace Basecraft {

/// Shows the frame rate in its object's label.
class FpsDisplay : public Component {
public:
    float updateFrequency = 1;  ///< Seconds between two readings.

private:
    void Awake() override { text = Owner().Get<Label>(); }
    void Start() override { StartRoutine(Measure()); }
    Routine Measure();

    Handle<Label> text;
};

}  // namespace Basecraft

namespace TavvikPlugin::Modules::Utils {

/// Keeps its object only in the editions that it is meant for. This one counts as the Android edition.
class PlatformSpecificObject : public Component {
public:
    void UpdateState() { Owner().SetActive(showOnAndroid); }

    bool showOnAndroid = false;
    bool showOnIOS = false;
    bool showOnAmazon = false;

private:
    void Awake() override { UpdateState(); }
};

}  // namespace TavvikPlugin::Modules::Utils

namespace AndroidNative::NativeUtils {

/// Shows a short toast.
void ShowAndroidToastMessage(const std::string& message);

}  // namespace AndroidNative::NativeUtils
}  // namespace Quorlin
