#pragma once

// Easing curves between a and b; t is clamped into 0..1 so callers may overshoot freely.
class Interp {
public:
    static float SineIn(float a, float b, float t);
    static float SineOut(float a, float b, float t);
    static float SineInOut(float a, float b, float t);
};
