#pragma once
#include <vector>

#include <glm/glm.hpp>

#include "Solid.h"

// How much room the car has to turn where the snow lies. The car's centre may be wherever the car fits
// (on ground with its half width all round, clear of obstacles); the room at a tuft is the diameter of the
// widest circle the centre can drive through those places with the plough still reaching the tuft. Snow
// whose room is below a car's turning diameter is reached only by a turn the car cannot make.
class StageRoom {
public:
    static constexpr float kCell = 0.5f;          // the survey's grid
    static constexpr float kCarHalfWidth = 0.6f;  // the widest car's half width
    static constexpr float kPloughReach = 0.7f;   // the plough clears this far to the side of the car's centre

    // Surveys the camera's view (x -15..15, z -22..22) for places the car fits.
    StageRoom(const std::vector<Solid>& ground, const std::vector<Solid>& obstacles);

    // The room at a tuft (world x, z), metres; 0 where the car cannot come near it at all.
    float At(const glm::vec2& tuft) const;

    struct Narrowest {
        float room = 0.0f;
        glm::vec2 where{0.0f};
    };
    // The tuft with the least room; none laid out gives the whole view's width.
    Narrowest Least(const std::vector<glm::vec2>& tufts) const;

private:
    struct Place {
        glm::vec2 centre;
        float radius;  // of the widest circle round it that is all places the car fits
    };

    bool Fits(const glm::vec2& at, const std::vector<Solid>& ground, const std::vector<Solid>& obstacles) const;

    std::vector<Place> places_;  // widest first
};
