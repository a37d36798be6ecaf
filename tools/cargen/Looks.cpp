/*
 * Builds the body pieces that several car recipes share and the wheel changes their tiers reuse.
 * Functions that return a Part hand over one piece, its children placed relative to it, for the
 * caller to put in a body or add to a tier. LampPair and Glazing append to the body or cabin
 * passed in, while WideWheels and Hubs change a Tier by path. Pieces such as Blade and LightBar
 * carry fixed names, which recipes spell out in their paths.
 */
#include "Looks.h"

#include <algorithm>

namespace cargen {

namespace {
constexpr const char* kWheels[] = {"WheelFL", "WheelFR", "WheelRL", "WheelRR"};
}

void WideWheels(Tier& tier, double widen) {
    // Wheel paths start at the wheel itself, without the CarBase that stands before body parts.
    for (const char* wheel : kWheels) {
        tier.Resize(std::string(wheel) + "/Tyre", {widen, 1.06, 1.06});
    }
}

void Hubs(Tier& tier, const std::string& material) {
    for (const char* wheel : kWheels) {
        tier.SetMaterial(std::string(wheel) + "/Tyre/Hub", material);
    }
}

Part LightBar(const Vec& at, double width, const std::string& left, const std::string& right) {
    Part bar = BoxPart("LightBar", at, {width, 0.05, 0.12}, "CarTrim");
    // Each beacon's centre lies 0.08 in from the bar's end: at width 0.7 that is x = 0.27, so its
    // radius of 0.07 ends at 0.34, within the bar's 0.35.
    bar.Add(CylinderPart("BeaconL", {-width / 2 + 0.08, 0.06, 0}, 0.07, 0.09, left));
    bar.Add(CylinderPart("BeaconR", {width / 2 - 0.08, 0.06, 0}, 0.07, 0.09, right));
    return bar;
}

Part Spoiler(const Vec& at, double width, double height, const std::string& wing, const std::string& struts) {
    // The wing is the root, lifted by height; struts centred half of that below it reach back down
    // to `at`.
    Part spoiler = RoundedPart("Spoiler", {at.x, at.y + height, at.z}, {width, 0.04, 0.2}, 0.02, wing);
    spoiler.Add(BoxPart("StrutL", {-width * 0.32, -height / 2, 0.02}, {0.05, height, 0.07}, struts));
    spoiler.Add(BoxPart("StrutR", {width * 0.32, -height / 2, 0.02}, {0.05, height, 0.07}, struts));
    return spoiler;
}

Part Stripes(double y, double z0, double z1, double gap, const std::string& material) {
    Part stripes("Stripes");
    stripes.At({0, y, (z0 + z1) / 2});
    stripes.Add(BoxPart("StripeL", {-gap / 2, 0, 0}, {0.08, 0.012, z1 - z0}, material));
    stripes.Add(BoxPart("StripeR", {gap / 2, 0, 0}, {0.08, 0.012, z1 - z0}, material));
    return stripes;
}

Part BullBar(const Vec& at, double width, const std::string& material) {
    Part guard("BullBar");
    guard.At(at);
    guard.Add(CylinderPart("Bar", {}, 0.035, width, material, {0, 0, 90}));
    guard.Add(CylinderPart("PostL", {-width * 0.3, -0.1, -0.02}, 0.03, 0.2, material));
    guard.Add(CylinderPart("PostR", {width * 0.3, -0.1, -0.02}, 0.03, 0.2, material));
    return guard;
}

Part Awning(const Vec& at, const std::string& a, const std::string& b) {
    Part shade("Awning");
    shade.At(at).Turn({0, 0, -20});
    for (int i = 0; i < 4; ++i) {
        shade.Add(
            BoxPart("Stripe" + std::to_string(i + 1), {0, 0, -0.27 + 0.18 * i}, {0.24, 0.02, 0.18}, i % 2 ? b : a));
    }
    return shade;
}

Part Beacon(const std::string& name, const Vec& at, const std::string& material) {
    Part beacon = CylinderPart(name, at, 0.06, 0.05, "CarTrim");
    beacon.Add(SpherePart("Dome", {0, 0.04, 0}, 0.07, material, {1, 0.8, 1}));
    return beacon;
}

Part Blade(const Vec& at, double width, double height, const std::string& material) {
    Part blade = RoundedPart("Blade", at, {width, height, 0.12}, 0.05, material);
    blade.BoxCollider({0, 0.02, -0.08}, {width * 0.82, height * 0.66, 0.1});
    blade.Add(BoxPart("ArmL", {-0.3, 0.02, -0.12}, {0.1, 0.08, 0.2}, "CarTrim"));
    blade.Add(BoxPart("ArmR", {0.3, 0.02, -0.12}, {0.1, 0.08, 0.2}, "CarTrim"));
    return blade;
}

void LampPair(std::vector<Part>& body, const std::string& name, double x, double y, double z, const Vec& size,
              const std::string& material) {
    body.push_back(BoxPart(name + "L", {-x, y, z}, size, material));
    body.push_back(BoxPart(name + "R", {x, y, z}, size, material));
}

void Glazing(Part& cabin, const Vec& size, double frontZ, double backZ, double y) {
    // Half the cabin's height, capped: 0.28 gives 0.14, but 0.62 gives 0.24 instead of 0.31.
    const double band = std::min(size.y * 0.5, 0.24);
    // One box 0.02 wider than the cabin shows glass on both sides.
    cabin.Add(
        BoxPart("Windows", {0, y, (frontZ + backZ) / 2}, {size.x + 0.02, band, (frontZ - backZ) * 0.7}, "CarGlass"));
    cabin.Add(BoxPart("Windshield", {0, y, frontZ}, {size.x * 0.8, band * 1.12, 0.05}, "CarGlass"));
    cabin.Add(BoxPart("RearWindow", {0, y, backZ}, {size.x * 0.8, band, 0.05}, "CarGlass"));
}

}  // namespace cargen
