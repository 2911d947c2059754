#pragma once

// The whole kit, for the builders of screens.
#include "ui/kit/Basics.h"
#include "ui/kit/Buttons.h"
#include "ui/kit/Canvases.h"
#include "ui/kit/Clips.h"
#include "ui/kit/Lists.h"
#include "ui/kit/Pieces.h"
#include "ui/kit/Place.h"
#include "ui/kit/Scenery.h"
#include "ui/kit/Sheet.h"
#include "ui/kit/Slab.h"
#include "ui/kit/Theme.h"
