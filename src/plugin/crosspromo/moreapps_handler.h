#pragma once

#include "engine/core/component.h"

namespace Quorlin {
inline namespace ScrollableMoreapps {

/// The long-lived more-apps service.
class MoreappsHandler : public Component {
public:
    static inline Handle<MoreappsHandler> Instance;
    bool CanShowMoreApps = false;

private:
    void Awake() override;
};

}  // namespace ScrollableMoreapps
}  // namespace Quorlin
