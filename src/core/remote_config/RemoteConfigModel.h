#pragma once

#include <string_view>

#include "engine/base/Object.h"
#include "engine/json/Members.h"

namespace corvel {

/// A record read from the JSON text of one remote configuration key.
class RemoteConfigModel : public Object {
public:
    virtual std::string_view key() const = 0;
};

/// Base of a model that gives its key as the constant `RC_KEY`.
template <class Model, class Base = RemoteConfigModel>
class RemoteConfigModelOf : public Base {
public:
    std::string_view key() const override { return Model::RC_KEY; }
};

}  // namespace corvel
