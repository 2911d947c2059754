#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/persistence/SerializableDictionary.h"

namespace corvel {

using SerializableAccentsDictionary = SerializableDictionary<std::string, std::string>;

struct AccentsSettings {
    SerializableAccentsDictionary accents;

    void Describe(Members& m) { m("accents", accents); }
};

/// Puzzle words are stored with their accents; the letters that the player moves have none. A lookup made before the
/// module has started loads the table on the spot. Without a table, every letter is its own plain form.
class AccentsDictionary {
public:
    static constexpr const char* pathFromResources = "AccentsDictionary";

    static void InitAccents(std::shared_ptr<AccentsSettings> asset);

    /// The plain form of one letter.
    static std::string CheckAccent(const std::string& accent);
    static std::string GetWordWithoutAccents(std::string_view word);

private:
    static inline std::shared_ptr<AccentsSettings> settings;
};

}  // namespace corvel
