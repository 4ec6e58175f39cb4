#pragma once

#include <optional>

#include "engine/core/event.h"
#include "engine/core/object.h"

namespace Quorlin {

/// The undo stack of a mandala or disc, whose lines are the children of one object. There is no redo.
class UndoRedoManager : public Component {
public:
    struct UndoDataHolder {
        std::vector<Handle<Object>> ObjectsCreated;
        bool IsDeleted = false;  ///< The record of a clear, which has no objects.
    };

    void AddUndoAction(std::vector<Handle<Object>> objects, bool isDeleted);
    /// Takes the newest record off the stack.
    std::optional<UndoDataHolder> GetObjectUndo();
    void ClearUndo() { undoObjectStack.clear(); }
    /// Newest first.
    std::vector<UndoDataHolder> GetCurtArray() const { return {undoObjectStack.rbegin(), undoObjectStack.rend()}; }

    /// Hides every line, as a step that can be undone.
    void Clear(Object& lineParent);
    /// Destroys the newest stroke, or shows what the newest clear hid.
    void Undo(Object& lineParent);

    /// Raised ahead of a clear or undo, so that a stroke in progress can be recorded first.
    Event<> m_Changing;

private:
    std::vector<UndoDataHolder> undoObjectStack;
};

}  // namespace Quorlin
