#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace corvel {

class ToastObject;
struct ToastSettings;

/// Short messages over everything else, which leave by themselves. The component only waits for the settings.
class Toast : public Component {
public:
    /// Takes a text that is translated already. Before the settings have arrived it is logged and dropped.
    static void ShowToast(const std::string& text, const std::string& alias = "Default");

    /// Without settings it loads them, and toasts can be shown from the next frame on.
    static void Initialize(std::shared_ptr<ToastSettings> settings = nullptr);
    /// The views of a template; null when it has none.
    static const std::vector<Ref<ToastObject>>* GetConfigPool(const std::string& alias);

private:
    void OnSettingsLoaded(std::shared_ptr<ToastSettings> settings);
};

}  // namespace corvel
