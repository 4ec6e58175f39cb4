#pragma once

#include "common/extensions.h"
#include "engine/core/object.h"

namespace Quorlin {

/// Base of components that publish one copy: the one created last, until any copy is destroyed.
template <class T>
class SingletonComponent : public Component {
public:
    static inline Handle<T> Instance;

    Object& Transform() const { return Owner(); }
    void Invoke(std::function<void()> action, float delay) {
        ComponentExtensions::Invoke(*this, std::move(action), delay);
    }

protected:
    void Awake() override { Instance = static_cast<T&>(*this); }
    void OnDestroy() override { Instance = nullptr; }
};

/// For long-lived services. The first copy becomes `instance` and is kept across scene loads; a later copy destroys its
/// object and gets false.
template <class T>
bool KeepFirstCopy(Handle<T>& instance, T& copy) {
    if (instance) {
        copy.Owner().Destroy();
        return false;
    }
    instance = copy;
    copy.Owner().KeepAcrossScenes();
    return true;
}

}  // namespace Quorlin
