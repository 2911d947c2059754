#pragma once

#include <utility>

#include "engine/scene/Component.h"

namespace corvel {

/// Base of the components that take part in layout: has the node laid out again whenever one comes, goes or changes.
class LayoutComponent : public Component {
protected:
    void OnEnable() override { MarkDirty(); }
    void OnDisable() override { MarkDirty(); }
    void OnParentChanged() override { MarkDirty(); }

    void MarkDirty();

    template <class T>
    void Change(T& field, T value) {
        if (field == value) return;
        field = std::move(value);
        if (IsLive()) MarkDirty();
    }
};

}  // namespace corvel
