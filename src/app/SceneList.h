#pragma once

namespace corvel {

/// Makes every scene of the game known. The one registered first opens at start.
void RegisterScenes();

}  // namespace corvel
