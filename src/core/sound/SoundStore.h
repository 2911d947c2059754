#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "core/sound/SoundStoreSettings.h"
#include "engine/scene/Component.h"

namespace corvel {

/// Finds sound and music entries by their exact alias. It is empty until it has been given its asset.
class SoundStore : public Component {
public:
    static constexpr const char* prefsPathFromResources = "SoundStoreSettings";

    void Initialize(std::shared_ptr<const SoundStoreSettings> mySettings);

    const std::vector<SoundParity>& Sounds() const { return settings->Sounds; }
    const std::vector<MusicParity>& Musics() const { return settings->Musics; }

    /// Every entry of the alias, in the asset's order.
    std::vector<SoundParity> LookForAlias(std::string_view alias) const;
    std::vector<MusicParity> LookForAliasMusic(std::string_view alias) const;
    /// The same, with none in place of an empty list.
    std::optional<std::vector<SoundParity>> GetAllAlias(std::string_view alias) const;
    std::optional<std::vector<MusicParity>> GetAllMusicAlias(std::string_view alias) const;
    /// One of them at random.
    std::optional<SoundParity> GetAlias(std::string_view alias) const;
    std::optional<MusicParity> GetMusicAlias(std::string_view alias) const;

private:
    std::shared_ptr<const SoundStoreSettings> settings = std::make_shared<SoundStoreSettings>();
};

}  // namespace corvel
