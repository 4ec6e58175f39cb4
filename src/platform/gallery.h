#pragma once

#include "engine/content/bitmap.h"
#include "engine/core/service.h"

namespace Quorlin {

/// The device's photo gallery.
class Gallery : public Service<Gallery> {
public:
    virtual ~Gallery() = default;
    /// Adds a picture, never replacing one. Returns the new entry's address, or none when that failed.
    virtual std::optional<std::string> InsertImage(const Bitmap& picture, const std::string& title,
                                                   const std::string& description) = 0;
};

}  // namespace Quorlin
