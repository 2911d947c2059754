/*
 * Looks up store entries by alias and returns copies of them. Each lookup scans the whole list and
 * collects the matches; the other methods then turn an empty result into none or pick one match at
 * random. Sounds and music are searched separately, so one alias may exist in both.
 */
#include "core/sound/SoundStore.h"

#include <utility>

#include "core/sound/MusicExtensions.h"

namespace corvel {
namespace {

template <class Entry>
std::vector<Entry> WithAlias(const std::vector<Entry>& entries, std::string_view alias) {
    std::vector<Entry> found;
    for (const Entry& entry : entries) {
        if (entry.Alias == alias) found.push_back(entry);
    }
    return found;
}

template <class Entry>
std::optional<std::vector<Entry>> UnlessEmpty(std::vector<Entry> entries) {
    return entries.empty() ? std::nullopt : std::optional(std::move(entries));
}

}  // namespace

// A null asset is replaced by an empty one, because Sounds and Musics dereference settings without
// a check.
void SoundStore::Initialize(std::shared_ptr<const SoundStoreSettings> mySettings) {
    settings = mySettings ? std::move(mySettings) : std::make_shared<SoundStoreSettings>();
}

std::vector<SoundParity> SoundStore::LookForAlias(std::string_view alias) const {
    return WithAlias(Sounds(), alias);
}

std::vector<MusicParity> SoundStore::LookForAliasMusic(std::string_view alias) const {
    return WithAlias(Musics(), alias);
}

std::optional<std::vector<SoundParity>> SoundStore::GetAllAlias(std::string_view alias) const {
    return UnlessEmpty(LookForAlias(alias));
}

std::optional<std::vector<MusicParity>> SoundStore::GetAllMusicAlias(std::string_view alias) const {
    return UnlessEmpty(LookForAliasMusic(alias));
}

std::optional<SoundParity> SoundStore::GetAlias(std::string_view alias) const {
    return MusicExtensions::RandomItem(LookForAlias(alias));
}

std::optional<MusicParity> SoundStore::GetMusicAlias(std::string_view alias) const {
    return MusicExtensions::RandomItem(LookForAliasMusic(alias));
}

}  // namespace corvel
