#pragma once

namespace corvel {

/// Provides the popups' pool and the views of message boxes that the settings name.
void ProvidePopUpTemplates();

}  // namespace corvel
