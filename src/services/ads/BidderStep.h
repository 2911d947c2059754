#pragma once

#include <exception>
#include <string_view>

#include "core/util/Trace.h"

namespace corvel {

/// Runs a step that calls the header bidder, without which ads go on. If it throws, that is reported after `complaint`
/// and the answer is false.
template <class Step>
bool TryBidderStep(std::string_view complaint, const Step& step) {
    try {
        step();
        return true;
    } catch (const std::exception& error) {
        Trace::LogErrorFormat("Ads: {0}: {1}", complaint, error.what());
        return false;
    }
}

}  // namespace corvel
