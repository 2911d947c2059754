#pragma once

#include <cstdint>

namespace corvel {

/// Frame time. Scaled time follows the time scale and takes no step longer than `maxStep`; real time does neither.
class Time {
public:
    static constexpr int framesPerSecond = 60;
    static constexpr float maxStep = 1.0F / 3;

    static float Delta() { return delta; }
    static float RealDelta() { return realDelta; }
    /// Seconds from the start of the run to the start of this frame.
    static double Now() { return now; }
    static double RealNow() { return realNow; }
    /// The number of this frame; 0 before the first.
    static uint64_t Frame() { return frame; }

    static float Scale() { return scale; }
    /// Acts from the next frame on. 0 stops scaled time.
    static void SetScale(float value);

    /// Begins a frame that comes `realSeconds` after the last one.
    static void Advance(double realSeconds);

private:
    static inline float delta = 0;
    static inline float realDelta = 0;
    static inline double now = 0;
    static inline double realNow = 0;
    static inline uint64_t frame = 0;
    static inline float scale = 1;
};

}  // namespace corvel
