#pragma once

namespace corvel {

/// Puts the chest and the offers of coins for a video behind the interfaces that the lower floors call.
void InstallChestPorts();

}  // namespace corvel
