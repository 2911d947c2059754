#pragma once

#include "engine/scene/Node.h"

/// Screens that do nothing, made from the kit to show every piece of it.
namespace corvel::gallery {

void BuildMenu(Node& parent);
void BuildLevel(Node& parent);
void BuildShop(Node& parent);
void BuildPrize(Node& parent);

}  // namespace corvel::gallery
