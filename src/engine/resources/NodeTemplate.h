#pragma once

#include <memory>
#include <string_view>

#include "engine/resources/Asset.h"
#include "engine/scene/Template.h"

namespace corvel {

/// A template as a resource, so that a settings file can name it. It returns the root of what it built.
using NodeTemplate = Template<Node>;

inline void ProvideTemplate(std::string_view name, NodeTemplate build) {
    Resources::Provide(name, std::make_shared<NodeTemplate>(std::move(build)));
}

}  // namespace corvel
