#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scenes.h"

namespace corvel {

/// The static accessor of a component that exists once. The bases below add what happens to a second one; a subclass
/// that overrides `OnCreate` calls theirs first. `Base` is the component class that `T` would otherwise derive from.
template <class T, class Base = Component>
class HasInstance : public Base {
public:
    /// The instance; failing that, the first active `T` in any scene, which becomes it. May be empty.
    static Ref<T> i() {
        if (!current) current = Scenes::Find<T>();
        return current;
    }
    static Ref<T> instance() { return i(); }
    static void SetInstance(Ref<T> value) { current = value; }

    /// False for a duplicate, which lives until the end of its frame.
    bool IsInstance() const { return current.Get() == this; }

protected:
    /// The instance, without searching for one.
    static Ref<T> Registered() { return current; }

    void BecomeInstance() { current = static_cast<T*>(this); }

    /// Becomes the instance unless another is, in which case this component's node is destroyed.
    void KeepFirstInstance() {
        if (!i()) BecomeInstance();
        if (!IsInstance()) this->GetNode().Destroy();
    }

private:
    static inline Ref<T> current;
};

/// The first one stays; a later one destroys its own node. What most managers are.
template <class T, class Base = Component>
class OneInstance : public HasInstance<T, Base> {
protected:
    void OnCreate() override {
        Base::OnCreate();
        this->KeepFirstInstance();
    }
};

/// As `OneInstance`, and its node is kept across scenes.
template <class T, class Base = Component>
class SingletonPersistant : public OneInstance<T, Base> {
protected:
    void OnCreate() override {
        OneInstance<T, Base>::OnCreate();
        Scenes::KeepAcrossScenes(this->GetNode());
    }
};

/// The first one stays the instance; later ones live on beside it.
template <class T, class Base = Component>
class SingletonNonPersistant : public HasInstance<T, Base> {
protected:
    void OnCreate() override {
        Base::OnCreate();
        if (!this->Registered()) this->BecomeInstance();
    }
};

/// As `SingletonPersistant` when `isPersistent` is set. Otherwise the latest one is the instance.
template <class T, class Base = Component>
class Singleton : public SingletonPersistant<T, Base> {
public:
    bool isPersistent = false;

protected:
    void OnCreate() override {
        if (isPersistent) return SingletonPersistant<T, Base>::OnCreate();
        // Past the persistent kind's own step, which would keep the first instance instead.
        Base::OnCreate();  // NOLINT(bugprone-parent-virtual-call)
        this->BecomeInstance();
    }
};

}  // namespace corvel
