#pragma once
#include "Signal.h"

namespace synth {

// Level measures. "Loudness" is the K-weighted level (the broadcast loudness filter: a high shelf for the
// ear's presence region and a low cut), so a bass thump and a bright chime at the same number sound about
// equally loud. Effects use their loudest 200 ms; loops and music their whole length.
class Loudness {
public:
    static double PeakDb(const Signal& signal);
    static double RmsDb(const Signal& signal);
    static double MomentaryMaxDb(const Signal& signal);  // K-weighted, loudest 200 ms window
    static double IntegratedDb(const Signal& signal);    // K-weighted, whole signal
    // The step from the last sample back to the first, relative to the largest step inside the signal: a loop
    // whose seam is no rougher than its own content reads at most 1.
    static double SeamRatio(const Signal& signal);

    // Scales to the target loudness, then rounds off any peak above the ceiling with a soft knee.
    static void Normalize(Signal& signal, double targetDb, bool wholeLength, double ceilingDb);

    static double ToDb(double amplitude);
    static double FromDb(double db);

private:
    static Signal KWeighted(const Signal& signal);
};

}  // namespace synth
