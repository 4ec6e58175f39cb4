#pragma once

namespace Quorlin {

class Object;

/// A component that shows only some of the items it holds at a time. It can bring any of them into view at once, as a
/// finger moving it would, so that a scripted tap reaches an item that lies out of view.
class ItemList {
public:
    /// Moves the list, no further than needed, until `item` is in view.
    virtual void Reveal(const Object& item) = 0;

protected:
    ~ItemList() = default;
};

}  // namespace Quorlin
