#pragma once
#include <string>
#include <vector>

#include "Kit.h"

// Upgrades that several cars share: each tier of a car picks a few and places them on its body.
namespace cargen {

// Fatter tyres on every wheel.
void WideWheels(Tier& tier, double widen = 1.3);
// Every hub in another material ("CarGold", "CarChrome").
void Hubs(Tier& tier, const std::string& material);

// A bar with a beacon at each end; `left` and `right` are the beacons' materials.
Part LightBar(const Vec& at, double width, const std::string& left, const std::string& right);
// A rear wing on two struts rising `height` from `at` (the struts' feet).
Part Spoiler(const Vec& at, double width, double height, const std::string& wing,
             const std::string& struts = "CarTrim");
// Two racing stripes along z over a flat top at height y, from z0 to z1.
Part Stripes(double y, double z0, double z1, double gap, const std::string& material);
// A front guard: a bar across with two uprights.
Part BullBar(const Vec& at, double width, const std::string& material = "CarChrome");
// A striped awning over a serving hatch on the right side, at `at`.
Part Awning(const Vec& at, const std::string& a, const std::string& b);
// A single beacon: a dome on a short base.
Part Beacon(const std::string& name, const Vec& at, const std::string& material);

// A plough blade across the front, with two arms back to the body and a collider for when it flies off.
Part Blade(const Vec& at, double width, double height, const std::string& material);
// A pair of lamps facing forward (or back with z < 0) at x = ±x.
void LampPair(std::vector<Part>& body, const std::string& name, double x, double y, double z, const Vec& size,
              const std::string& material);
// A window band and the front and rear panes of a cabin of the given size (children of the cabin), at
// height y in the cabin.
void Glazing(Part& cabin, const Vec& size, double frontZ, double backZ, double y = 0);

}  // namespace cargen
