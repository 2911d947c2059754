#pragma once

#include <cstdint>

#include "engine/json/Members.h"
#include "platform/DateTime.h"

namespace corvel {

/// A date as its packed 64-bit form, so that a record needs no second member to store one.
template <>
struct JsonForm<DateTime> {
    static Json Write(DateTime value) { return value.ToBinary(); }
    static void Read(const Json& json, DateTime& value, Absent) {
        value = DateTime::FromBinary(FromJson<std::int64_t>(json));
    }
};

}  // namespace corvel
