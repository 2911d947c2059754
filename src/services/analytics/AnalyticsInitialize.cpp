/*
 * Adds the Analytics component to the given game object, then has its settings asset loaded and
 * passed to the component's Initialize.
 */
#include "services/analytics/AnalyticsInitialize.h"

#include "services/analytics/Analytics.h"
#include "services/analytics/AnalyticsSettings.h"

namespace corvel {

void AnalyticsInitialize::Initialize(const VortanInitParameters& parameters) {
    auto& analytics = parameters.gameObject->Add<Analytics>();
    parameters.LoadThenReport<AnalyticsSettings>(Analytics::prefsPathFromResources,
                                                 Bind(&analytics, &Analytics::Initialize));
}

}  // namespace corvel
