/*
 * Turns key-value pairs into a JSON object of texts, ordered by key.
 */
#pragma once

#include "engine/json/Json.h"
#include "sdk/ads/AdValues.h"

namespace corvel::sdk {

inline Json AsJson(const KeyValues& values) {
    return Json::Object(values.begin(), values.end());
}

}  // namespace corvel::sdk
