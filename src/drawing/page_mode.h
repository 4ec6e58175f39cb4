#pragma once

namespace Quorlin {

/// What kind of page the drawing scene shows, and what that means for its controls.
struct PageMode {
    /// From the choices in `AppData`.
    static PageMode Selected();

    const char* backScene = nullptr;
    int startCount = 1;
    bool hasOutline = false;
    bool hasLineCount = false;
    bool hasMirrorSwitch = false;
    bool isMirrored = false;
    bool spins = false;
    bool isInTheAir = false;
};

}  // namespace Quorlin
