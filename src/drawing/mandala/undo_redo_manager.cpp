/*
 * Keeps a clear undoable by hiding the lines instead of destroying them. `Clear` pushes an empty
 * marker record, and `Undo` pops one record: a stroke's lines are destroyed, while a marker brings
 * hidden lines back.
 */
#include "drawing/mandala/undo_redo_manager.h"

namespace Quorlin {

void UndoRedoManager::AddUndoAction(std::vector<Handle<Object>> objects, bool isDeleted) {
    undoObjectStack.push_back({std::move(objects), isDeleted});
}

std::optional<UndoRedoManager::UndoDataHolder> UndoRedoManager::GetObjectUndo() {
    if (undoObjectStack.empty()) return std::nullopt;
    UndoDataHolder newest = std::move(undoObjectStack.back());
    undoObjectStack.pop_back();
    return newest;
}

void UndoRedoManager::Clear(Object& lineParent) {
    m_Changing.Raise();
    AddUndoAction({}, true);
    for (const auto& line : lineParent.Children()) line->SetActive(false);
}

void UndoRedoManager::Undo(Object& lineParent) {
    m_Changing.Raise();
    const auto undone = GetObjectUndo();
    if (!undone) return;
    const auto forEachLine = [&](const UndoDataHolder& record, auto act) {
        for (const auto& line : record.ObjectsCreated) {
            // Lines destroyed or moved to another parent since then are skipped.
            if (line && line->Parent() == &lineParent) act(*line);
        }
    };
    if (!undone->IsDeleted) return forEachLine(*undone, [](Object& line) { line.Destroy(); });
    for (const UndoDataHolder& record : GetCurtArray()) {
        // An older clear's lines stay hidden: with records A, clear, B, clear, the undo shows B
        // and stops before A.
        if (record.IsDeleted) break;
        forEachLine(record, [](Object& line) { line.SetActive(true); });
    }
}

}  // namespace Quorlin
