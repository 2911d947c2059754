/*
 * Gives each of six languages its own model class for its level order. The classes share their
 * text and its description through LevelsOrder_RCSettings and differ only in RC_KEY. They must be
 * separate types, because RemoteConfig_Profile finds a field by its class's key and checks a model
 * by its class.
 */
#pragma once

#include <string>
#include <string_view>

#include "core/remote_config/RemoteConfigModel.h"

namespace corvel {

/// The order of the levels in one language.
struct LevelsOrder_RCSettings : RemoteConfigModel {
    /// Tiles separated by ';'. Each lists its picture levels and, after a ':', its letter-wheel levels.
    std::string LEVELS;

    void Describe(Members& m) { m("LEVELS", LEVELS); }
};

// A further language needs a struct like this one, a field in RemoteConfig_Profile and a line in
// its ForEachField.
struct LevelsOrderEN_RCSettings : RemoteConfigModelOf<LevelsOrderEN_RCSettings, LevelsOrder_RCSettings> {
    static constexpr std::string_view RC_KEY = "LEVEL_ORDER_EN";
};

struct LevelsOrderES_RCSettings : RemoteConfigModelOf<LevelsOrderES_RCSettings, LevelsOrder_RCSettings> {
    static constexpr std::string_view RC_KEY = "LEVEL_ORDER_ES";
};

struct LevelsOrderFR_RCSettings : RemoteConfigModelOf<LevelsOrderFR_RCSettings, LevelsOrder_RCSettings> {
    static constexpr std::string_view RC_KEY = "LEVEL_ORDER_FR";
};

struct LevelsOrderDE_RCSettings : RemoteConfigModelOf<LevelsOrderDE_RCSettings, LevelsOrder_RCSettings> {
    static constexpr std::string_view RC_KEY = "LEVEL_ORDER_DE";
};

struct LevelsOrderPT_RCSettings : RemoteConfigModelOf<LevelsOrderPT_RCSettings, LevelsOrder_RCSettings> {
    static constexpr std::string_view RC_KEY = "LEVEL_ORDER_PT";
};

struct LevelsOrderRU_RCSettings : RemoteConfigModelOf<LevelsOrderRU_RCSettings, LevelsOrder_RCSettings> {
    static constexpr std::string_view RC_KEY = "LEVEL_ORDER_RU";
};

}  // namespace corvel
