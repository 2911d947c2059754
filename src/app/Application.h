#pragma once

#include "app/Flags.h"
#include "platform/WindowEvent.h"

namespace corvel {

/// One run of the game, from start-up to quit. Whoever hosts it supplies the time and the events, with or without a
/// window. The game keeps state in statics, so a process has room for one run.
class Application {
public:
    /// Applies the flags. Throws, with one line for the player, if the assets or the data folder cannot be used.
    explicit Application(const Flags& flags);
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;
    /// Tears the scenes down. Only `Quit` gives the game its chance to save.
    ~Application();

    /// Has the first scene open in the next frame. Call it once the device and the screen are set up.
    void Start();

    void Handle(const WindowEvent& event);
    /// Lets real time pass and, unless the game is paused or over, runs a frame.
    void Tick(double seconds);
    /// Tells the game that it has lost the focus, then that the run is over.
    void Quit();

    bool IsPaused() const { return paused; }
    bool HasQuit() const { return hasQuit; }

private:
    void SetPaused(bool value);
    void SetFocused(bool value);
    void AnnounceStart();

    bool paused = false;
    bool focused = true;
    bool hasQuit = false;
    bool startAnnounced = false;
    double secondsSinceFrame = 0;
};

}  // namespace corvel
