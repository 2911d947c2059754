#pragma once

#include <cstdlib>
#include <stdexcept>
#include <string>

#include "tests/support/ChildProcess.h"

namespace corvel {

/// An X server of 540 by 960, on which this process and its children open their windows.
class VirtualDisplay {
public:
    VirtualDisplay() {
        const std::optional<std::string> number = server.ReadLine();
        if (!number) throw std::runtime_error("Xvfb did not start");
        setenv("DISPLAY", (":" + *number).c_str(), 1);
        setenv("SDL_VIDEODRIVER", "x11", 1);
    }

    /// Asks a window, by its X id in decimal, to close, as the button on its title bar would.
    static void AskToClose(const std::string& window);

private:
    // The shell stops the server when its input ends, so not even a crash leaves one behind.
    ChildProcess server{
        "/bin/sh",
        {"-c", "Xvfb -displayfd 3 -screen 0 540x960x24 -noreset 3>&1 >&2 & exec >&-; read -r _; kill $!; wait"},
        "/dev/null"};
};

}  // namespace corvel
