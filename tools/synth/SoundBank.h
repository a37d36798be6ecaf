#pragma once
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Signal.h"

namespace synth {

// One file of content/sounds.
struct Sound {
    std::string name;      // file stem
    std::string category;  // loudness group
    bool loop = false;
    std::function<Signal()> render;
};

// Every sound of the game and the catalogue that tells the game which clips play for which role.
class SoundBank {
public:
    static std::vector<Sound> Sounds();
    // Loudness (K-weighted dB) the category is normalised to: the loudest 200 ms of an effect, the whole of a loop.
    static double TargetLoudnessDb(const std::string& category);
    static nlohmann::ordered_json Catalogue();
};

}  // namespace synth
