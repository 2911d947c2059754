#pragma once

namespace corvel {

/// Makes the feature screens, message boxes and toasts known. Call it before their modules start.
void RegisterPopUps();

}  // namespace corvel
