#pragma once

namespace corvel {

/// Registers every module with the loader. Call it once, before the first scene is loaded.
void AttachModules();

}  // namespace corvel
