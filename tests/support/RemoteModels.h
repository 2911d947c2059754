#pragma once

#include <string_view>

namespace corvel {

/// Gives every remote configuration key the model of its shipped default, without starting the module.
void UseRemoteDefaults();
/// Replaces one key's model.
void UseRemoteText(std::string_view key, std::string_view text);

}  // namespace corvel
