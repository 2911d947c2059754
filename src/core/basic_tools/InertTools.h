#pragma once

// Development tools that are switched off in the shipped game. A scene may hold them to no effect.

#include <string>

#include "engine/scene/Component.h"

namespace corvel {

class Text;

/// A frame-rate label, which hides itself.
class fps : public Component {
public:
    Ref<Text> texto;

    /// Writes the frame rate once a second. Nothing starts it.
    Task ShowFrameRate();

protected:
    void OnCreate() override;
};

/// Removes all of its kind in its first frame.
class SettingsLoader : public Component {
public:
    template <class T>
    void Load(const std::string& /*path*/) {}

protected:
    void OnFirstFrame() override;
};

class CustomDefineTester : public Component {};

}  // namespace corvel
