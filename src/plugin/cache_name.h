#pragma once

#include "engine/storage/json.h"
#include "platform/web.h"

namespace Quorlin {

/// A feed's pictures are cached under the last segments of their links, which the server chooses. Throws `BadData`
/// unless this one is a plain file name, and not that of the feed itself.
inline void RequireCacheName(std::string_view link, std::string_view feedName) {
    const std::string name = LastSegment(link);
    if (!Files::IsPlainName(name) || name == feedName) throw BadData("a picture's link does not end in a usable name");
}

}  // namespace Quorlin
