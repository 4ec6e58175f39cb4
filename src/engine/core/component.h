#pragma once

#include <string_view>
#include <vector>

#include "engine/core/routine.h"

namespace Quorlin {

class Object;
struct DrawScope;

/// The handles that a component's builder must fill before it wakes, as the component names them.
class Parts {
public:
    template <class T>
    Parts& Need(const Handle<T>& part, std::string_view field) {
        if (!part) m_Missing.push_back(field);
        return *this;
    }

    /// `fields` names the handles in their order, separated by commas, as `QUORLIN_NEED` writes them.
    template <class... T>
    Parts& NeedAll(std::string_view fields, const Handle<T>&... parts) {
        (Need(parts, NextField(fields)), ...);
        return *this;
    }

    std::vector<std::string_view> m_Missing;

private:
    static std::string_view NextField(std::string_view& fields);
};

/// In a `NeedParts` override: `QUORLIN_NEED(parts, m_Page, m_Zoom);` needs each handle, named as its field.
#define QUORLIN_NEED(parts, ...) (parts).NeedAll(#__VA_ARGS__, __VA_ARGS__)

/// A piece of behaviour or looks, owned by an object. It runs while it is enabled and its object is active.
/// `Owner()` is not yet set in the constructor; use it from `Awake` on.
class Component : public Trackable {
public:
    Object& Owner() const { return *m_Owner; }

    bool IsEnabled() const { return m_Enabled; }
    void SetEnabled(bool enabled);
    /// Awake, enabled and on an active object.
    bool IsRunning() const { return m_Running; }

    /// Removes this component, but not its object, at the end of the frame.
    void Destroy();

    /// Runs `routine` until it ends, or the object is deactivated or destroyed. Does nothing on an inactive object.
    Job StartRoutine(Routine routine);
    void StopAllRoutines();

protected:
    /// Names the handles that whoever builds this component must fill. They are checked just before `Awake`, and a
    /// missing one stops the program with this component's type and the field's name.
    virtual void NeedParts(Parts& /*parts*/) const {}
    /// Once, when the object is first active, even if the component is disabled. A scene or template is wired
    /// completely before any of its components wakes.
    virtual void Awake() {}
    virtual void OnEnable() {}
    /// Once, before the first update.
    virtual void Start() {}
    /// Every `Time::kFixedDelta` seconds.
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    /// When everything has moved, also in the frame in which the component was made.
    virtual void BeforeDraw() {}
    /// Changes how this object and its children are drawn.
    virtual void PrepareDraw(DrawScope& /*scope*/) const {}
    virtual void Draw(const DrawScope& /*scope*/) const {}
    virtual void OnDisable() {}
    /// Only for a component that woke. Other objects of a closing scene may be gone already.
    virtual void OnDestroy() {}
    /// Leaves the per-frame steps (`FixedUpdate` to `BeforeDraw`) for good, for a component that has nothing more to do
    /// in them; it still starts, draws and ends.
    void Rest();
    /// Tells the owner's parent that the owner changed (see `Object::NoteChange`); nothing before the component is
    /// added.
    void NoteChange() const;

private:
    friend class Object;
    friend class World;
    friend class DrawList;

    /// Calls whichever of `Awake`, `OnEnable` and `OnDisable` is due.
    void Refresh();
    void CheckParts() const;
    void End();

    Object* m_Owner = nullptr;
    std::vector<Job> m_Routines;
    bool m_Enabled = true;
    bool m_Wired = false;
    bool m_Awake = false;
    bool m_Running = false;
    bool m_Started = false;
    bool m_Ending = false;
    bool m_Resting = false;
};

}  // namespace Quorlin
