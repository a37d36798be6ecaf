#pragma once
#include <string>

#include "StageLayout.h"

namespace stagegen {

// A stage on one open field, with room for the widest turn of any car wherever the snow lies: a U-turn
// from top speed takes up to 22 m across, so the field stays at least 25 m wide and the snow keeps to
// patches a good player clears in about half a minute. Difficulty 0..3 makes the field narrower, rounds
// or tilts it, lays ice on it and sets obstacles round its ends and corners; the variant picks the pattern
// of the snow patches and the field's shape, so neighbouring stages of a list differ.
class OpenArena {
public:
    static constexpr int kHardest = 3;

    static StageLayout Make(std::string name, int id, int difficulty, int variant);

private:
    static void Field(StageLayout& stage, int difficulty, int variant);
    static void Snow(StageLayout& stage, int difficulty, int variant);
    static void Ice(StageLayout& stage, int difficulty, int variant);
    static void Obstacles(StageLayout& stage, int difficulty, int variant);
};

}  // namespace stagegen
