// The parameters of the overlay behind a tile's free-spin badge.
#pragma once

#include "model/contestTile.h"

namespace pikora {

struct FreeSpinParams {
    ContestTile contest;
};

} // namespace pikora
