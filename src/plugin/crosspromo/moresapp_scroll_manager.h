#pragma once

#include "engine/core/template.h"

namespace Quorlin::ScrollableMoreapps {

/// Fills the home screen's panel with a tile for each app of the feed, and slides its own object in from wherever the
/// scene put it. A feed that is not ready a moment after the start is left for the next visit.
class MoresappScrollManager : public Component {
public:
    /// Activated once the tiles exist.
    Handle<Object> m_moreAppPanel;
    /// Has a button, and an image on it or under it.
    Template m_moreAppPrefab;
    Handle<Object> m_contentTransform;

private:
    void Start() override { StartRoutine(LoadApps()); }
    Routine LoadApps();
    Routine LoadMoreApps();
    void InitScroll();

    void NeedParts(Parts& parts) const override { QUORLIN_NEED(parts, m_moreAppPanel, m_contentTransform); }
};

}  // namespace Quorlin::ScrollableMoreapps
