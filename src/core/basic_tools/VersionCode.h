#pragma once

#include <memory>
#include <string>

#include "engine/scene/Component.h"

namespace corvel {

class Members;

struct VersionCodeSettings {
    static constexpr const char* ResourcesLocation = "VersionCode";

    /// The version as the player sees it.
    std::string Version;

    void Describe(Members& m);
};

/// Shows the game's version in the `Text` on its node.
class VersionCode : public Component {
public:
    /// Null until the module has loaded it.
    static inline std::shared_ptr<VersionCodeSettings> settings;

    std::string Version_Prefix = "v ";
    std::string Version_Sufix;

    /// Empty without the settings.
    static std::string versionCode() { return settings ? settings->Version : ""; }

    /// Without the settings, the label keeps the text it has.
    void UpdateText();

protected:
    void OnEnable() override { UpdateText(); }
};

}  // namespace corvel
