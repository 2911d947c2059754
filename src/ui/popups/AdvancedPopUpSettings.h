#pragma once

#include <string>

#include "engine/json/OrderedMap.h"
#include "engine/scene/Template.h"
#include "ui/popups/AdvancedPopUp.h"

namespace corvel {

using AdvancedPopUpDictionary = OrderedMap<std::string, Ref<AdvancedPopUp>>;

/// The feature screens by alias. It is made in code and handed to `Resources::Provide`.
struct AdvancedPopUpSettings {
    using Templates = OrderedMap<std::string, Template<corvel::AdvancedPopUp>>;

    static constexpr const char* resourceName = "AdvancedPopUpSettings";

    Templates AdvancedPopUp;
};

}  // namespace corvel
