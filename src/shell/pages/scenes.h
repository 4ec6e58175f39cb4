#pragma once

namespace Quorlin {

/// Adds the colouring-page picker and the lists of the child's own pages to the list of scenes.
void RegisterPageScenes();

}  // namespace Quorlin
