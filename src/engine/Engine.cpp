/*
 * Drives the engine one frame at a time in a fixed order: time and loading, input, the steps of
 * the scene, then layout, drawing and sound. The pause, focus and quit notices are passed straight
 * on to the scene's components.
 */
#include "engine/Engine.h"

#include "engine/animation/Animator.h"
#include "engine/audio/Audio.h"
#include "engine/base/MainThread.h"
#include "engine/base/Time.h"
#include "engine/input/Input.h"
#include "engine/input/PointerEvents.h"
#include "engine/layout/Layout.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Tasks.h"

namespace corvel {
namespace {

bool quitRequested = false;

}  // namespace

void Engine::RunFrame(double realSeconds, const Action& present) {
    Time::Advance(realSeconds);
    // Work handed over to the main thread runs before any step of the scene, so this frame already
    // sees its results.
    MainThread::Drain();
    Scenes::AdvanceLoads();

    Input::BeginFrame();
    Lifecycle::RunFirstFrameSteps();
    PointerEvents::Dispatch();
    Lifecycle::RunFrameSteps();
    Tasks::RunDue();
    Animator::StepAll();
    // What came to life in this frame takes its first step before it is first drawn.
    Lifecycle::RunFirstFrameSteps();
    Lifecycle::DestroyDoomed();

    // Comes after everything that may move or resize a node, so that the drawing uses settled
    // positions.
    Layout::Flush();
    Call(present);
    Tasks::RunEndOfFrame();
    // Run a second time for what the end-of-frame tasks have doomed, which would otherwise last
    // into the next frame.
    Lifecycle::DestroyDoomed();
    Audio::Device().Update();
}

void Engine::NotifyPause(bool paused) {
    Lifecycle::BroadcastPause(paused);
}

void Engine::NotifyFocus(bool focused) {
    Lifecycle::BroadcastFocus(focused);
}

void Engine::NotifyQuit() {
    Lifecycle::BroadcastQuit();
}

void Engine::RequestQuit() {
    // Just records the wish: the frame under way runs to its end, and whoever calls RunFrame has
    // to ask IsQuitRequested.
    quitRequested = true;
}

bool Engine::IsQuitRequested() {
    return quitRequested;
}

void Engine::Shutdown() {
    Scenes::UnloadEverything();
    Tasks::DropEnded();
    Input::Reset();
    // Cleared so that an engine started again in the same process does not quit at once.
    quitRequested = false;
}

}  // namespace corvel
