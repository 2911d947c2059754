/*
 * Ties each remote config key to a typed field of one record. ForEachField is the single list of
 * those fields, and WithFieldOf searches it by key. ReadModel turns a text into a model without
 * touching the record, SetSetting puts a model into its field, and HoldsModel tells whether one is
 * there. Describe walks the same list, so a field missing from it would be neither found by key
 * nor described.
 */
#include "core/remote_config/RemoteConfig_Profile.h"

#include <optional>

namespace corvel {
namespace {

// A pointer to member rather than a reference, so one list serves any record, and a lambda can
// deduce the model's class from the field it is given.
template <class Model>
using Field = std::shared_ptr<Model> RemoteConfig_Profile::*;

void ForEachField(const auto& visit) {
    visit("RC_GamePlaySettings", &RemoteConfig_Profile::RC_GamePlaySettings);
    visit("RC_DailyGiftSettings", &RemoteConfig_Profile::RC_DailyGiftSettings);
    visit("RC_IntChecks", &RemoteConfig_Profile::RC_IntChecks);
    visit("RC_AdsSettings", &RemoteConfig_Profile::RC_AdsSettings);
    visit("RC_LevelsOrderENSettings", &RemoteConfig_Profile::RC_LevelsOrderENSettings);
    visit("RC_LevelsOrderESSettings", &RemoteConfig_Profile::RC_LevelsOrderESSettings);
    visit("RC_LevelsOrderFRSettings", &RemoteConfig_Profile::RC_LevelsOrderFRSettings);
    visit("RC_LevelsOrderDESettings", &RemoteConfig_Profile::RC_LevelsOrderDESettings);
    visit("RC_LevelsOrderPTSettings", &RemoteConfig_Profile::RC_LevelsOrderPTSettings);
    visit("RC_LevelsOrderRUSettings", &RemoteConfig_Profile::RC_LevelsOrderRUSettings);
    visit("RC_IAPSettings", &RemoteConfig_Profile::RC_IAPSettings);
    visit("RC_SpecialOfferSettings", &RemoteConfig_Profile::RC_SpecialOfferSettings);
    visit("RC_ProgressionSettings", &RemoteConfig_Profile::RC_ProgressionSettings);
    visit("RC_RouletteSettings", &RemoteConfig_Profile::RC_RouletteSettings);
    visit("RC_StreakSettings", &RemoteConfig_Profile::RC_StreakSettings);
    visit("RC_RotatorySettings", &RemoteConfig_Profile::RC_RotatorySettings);
    visit("RC_NotificationsSettings", &RemoteConfig_Profile::RC_NotificationsSettings);
}

/// Answers whether the key has a field.
bool WithFieldOf(std::string_view key, const auto& use) {
    // The return in the lambda ends one visit, not the walk, so the remaining fields are still
    // compared. The keys are distinct, so `use` runs at most once, yet it must compile for every
    // model.
    bool found = false;
    ForEachField([&]<class Model>(const char*, Field<Model> field) {
        if (key != Model::RC_KEY) return;
        found = true;
        use(field);
    });
    return found;
}

// A JSON value of the wrong shape and a JsonError both end as null, so callers need not catch
// anything.
template <class Model>
std::shared_ptr<Model> Read(const Json& json) {
    if (!json.IsObject()) return nullptr;
    try {
        return FromJson<std::shared_ptr<Model>>(json);
    } catch (const JsonError&) {
        return nullptr;
    }
}

// The model describes no members, so the general Read would lose its rules. They are taken from
// the JSON directly here, and an "intCheckDic" that is no object leaves a model without rules
// rather than null.
template <>
std::shared_ptr<InterstitialChecks_RC> Read(const Json& json) {
    auto model = std::make_shared<InterstitialChecks_RC>();
    if (const Json& rules = json["intCheckDic"]; rules.IsObject()) ReadJson(rules, model->intCheckDic);
    return model;
}

}  // namespace

std::shared_ptr<RemoteConfigModel> RemoteConfig_Profile::ReadModel(std::string_view key, std::string_view text) {
    std::shared_ptr<RemoteConfigModel> model;
    // Parsing happens inside the visit, so a text with an unknown key is never parsed.
    WithFieldOf(key, [&]<class Model>(Field<Model>) { model = Read<Model>(Json::TryParse(text).value_or(Json())); });
    return model;
}

// The null test must come before key() is called. True means that the key has a field, not that
// the field now holds a model: the cast gives null for another class. The record shares the model
// with the caller.
bool RemoteConfig_Profile::SetSetting(const std::shared_ptr<RemoteConfigModel>& model) {
    return model && WithFieldOf(model->key(), [&]<class Model>(Field<Model> field) {
               this->*field = std::dynamic_pointer_cast<Model>(model);
           });
}

// False both for an unknown key and for a known key whose field is empty.
bool RemoteConfig_Profile::HoldsModel(std::string_view key) const {
    bool holds = false;
    WithFieldOf(key, [&](auto field) { holds = this->*field != nullptr; });
    return holds;
}

void RemoteConfig_Profile::Describe(Members& m) {
    Data::Describe(m);
    m("UpdatedFirstTime", UpdatedFirstTime);
    ForEachField([&](const char* name, auto field) { m(name, this->*field); });
}

// Without the reset, HoldsModel("INTERSTITIAL_CHECKS") could be true for a model that has no
// rules.
void RemoteConfig_Profile::OnAfterDeserialize() {
    // It was stored without its rules, so it must count as missing and be read again from a text.
    RC_IntChecks.reset();
}

}  // namespace corvel
