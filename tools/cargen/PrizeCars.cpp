// The daily reward's prize cars: the odd ones, handed out one by one in this order.
#include <tuple>

#include "Looks.h"
#include "Recipes.h"

namespace cargen {
namespace {

// Stacks the car from the measures of its parts: Body ends at y 0.26 + 0.29 = 0.55, which is where
// the tip of the upside-down cone begins (0.78 - 0.23). The cone and the scoops are separate body
// entries, so each has a path of its own in breakable.
CarDesign IceCream() {
    CarDesign d;
    d.name = "IceCream";
    Chassis& c = d.chassis;
    c.collider = {1.1, 0.75, 2.0};
    c.frontWheelRadius = c.backWheelRadius = 0.2;
    c.frontAxle = 0.62;
    c.backAxle = -0.62;
    c.roof = 1.34;
    c.ploughAt = 1.05;
    c.exhaustZ = -1.02;
    c.hub = "CarPaintWhite";
    c.hubBar = "CarPaintPink";
    c.tuning.turnAcceleration = 92;
    auto& body = d.body;
    body.push_back(RoundedPart("Body", {0, 0.26, -0.02}, {1.0, 0.58, 1.94}, 0.12, "CarPaintPink"));
    body.push_back(BoxPart("Band", {0, 0.18, -0.1}, {1.02, 0.1, 1.62}, "CarPaintMint"));
    body.push_back(BoxPart("Windshield", {0, 0.4, 0.95}, {0.84, 0.22, 0.04}, "CarGlass"));
    body.push_back(BoxPart("Counter", {0.505, 0.42, -0.25}, {0.04, 0.22, 0.7}, "CarGlass"));
    body.push_back(BoxPart("CounterSill", {0.53, 0.3, -0.25}, {0.06, 0.03, 0.72}, "CarPaintMint"));
    Part cone = ConePart("Cone", {0, 0.78, -0.25}, 0.19, 0.46, "CarWafer", {180, 0, 0});
    // The push_back below stores a copy, so the collider has to be on the cone before it.
    cone.BoxCollider({0, 0, 0}, {0.3, 0.4, 0.3});
    body.push_back(cone);
    Part scoops("Scoops");
    // The group's origin is the centre of Vanilla; the cherry and the sprinkles below are measured
    // from there.
    scoops.At({0, 1.05, -0.25});
    scoops.Add(SpherePart("Vanilla", {0, 0, 0}, 0.2, "CarPaintCream"));
    scoops.Add(SpherePart("Strawberry", {0, 0.2, 0}, 0.16, "CarPaintPink"));
    body.push_back(scoops);
    LampPair(body, "Headlight", 0.32, 0.14, 0.96, {0.18, 0.1, 0.04}, "CarHeadlight");
    LampPair(body, "Taillight", 0.38, 0.14, -1.0, {0.14, 0.12, 0.04}, "CarTaillight");
    body.push_back(Blade({0, -0.03, 1.08}, 1.3, 0.26, "CarPaintMint"));
    // Each path is CarBase plus a part's name, so renaming a part means changing it here and in
    // the tiers as well.
    d.breakable = {"CarBase/Cone", "CarBase/Scoops", "CarBase/Blade"};
    d.hiddenOnContinue = {"CarBase/Blade"};

    Tier cherry;
    // Strawberry ends at 0.2 + 0.16 = 0.36 in the group, so a cherry of radius 0.06 centred at
    // 0.37 sinks 0.05 into it.
    Part top = SpherePart("Cherry", {0, 0.37, 0}, 0.06, "CarPaintRed");
    top.Add(std::move(CylinderPart("Stalk", {0.02, 0.07, 0}, 0.008, 0.09, "CarPaintGreen").Turn({0, 0, -20})));
    cherry.Add("CarBase/Scoops", top);
    cherry.Resize("CarBase/Scoops", {1.12, 1.12, 1.12});
    Tier sprinkles;
    // Four strips of 0.18 make an awning 0.72 long, centred on the counter's z of -0.25 and just
    // longer than its 0.7.
    sprinkles.Add("CarBase", Awning({0.6, 0.6, -0.25}, "CarPaintWhite", "CarPaintPink"));
    // The centres lie between 0.17 and 0.19 from the middle of Vanilla, just under its radius of
    // 0.2, so the sprinkles are half sunk in the ice cream.
    for (const auto& [name, x, y, z, paint] : {std::tuple{"Sprinkle1", 0.12, 0.1, 0.1, "CarPaintYellow"},
                                               std::tuple{"Sprinkle2", -0.1, 0.13, 0.08, "CarPaintSky"},
                                               std::tuple{"Sprinkle3", 0.05, 0.12, -0.14, "CarPaintGreen"},
                                               std::tuple{"Sprinkle4", -0.13, 0.06, -0.1, "CarPaintWhite"}}) {
        sprinkles.Add("CarBase/Scoops",
                      std::move(BoxPart(name, {x, y, z}, {0.05, 0.015, 0.015}, paint).Turn({0, 40, 30})));
    }
    Tier golden;
    WideWheels(golden, 1.2);
    Hubs(golden, "CarGold");
    golden.SetMaterial("CarBase/Blade", "CarGold");
    // The body above is the first tier, so cherry is the second and golden the fourth; the order
    // of this list is the order of the upgrades.
    d.tiers = {cherry, sprinkles, golden};
    return d;
}

// Sets a body high above big wheels: Frame spans y 0.2 to 0.36, Body 0.45 to 0.71, and the cab
// starts at 0.70 so that it overlaps Body slightly. The shocks bridge the gap between Frame and
// Body.
CarDesign MonsterTruck() {
    CarDesign d;
    d.name = "MonsterTruck";
    Chassis& c = d.chassis;
    c.collider = {1.2, 0.75, 2.0};
    c.frontWheelRadius = c.backWheelRadius = 0.36;
    c.wheelWidth = 0.3;
    c.track = 0.56;
    c.frontAxle = 0.62;
    c.backAxle = -0.62;
    c.roof = 1.02;
    c.ploughAt = 1.1;
    c.exhaustZ = -0.95;
    c.hub = "CarChrome";
    c.hubBar = "CarPaintPurple";
    c.tuning.acceleration = 2150;
    c.tuning.turnAcceleration = 88;
    auto& body = d.body;
    body.push_back(BoxPart("Frame", {0, 0.28, 0}, {0.5, 0.16, 1.6}, "CarTrim"));
    for (const auto& [name, x, z] : {std::tuple{"ShockFL", -0.3, 0.62}, std::tuple{"ShockFR", 0.3, 0.62},
                                     std::tuple{"ShockRL", -0.3, -0.62}, std::tuple{"ShockRR", 0.3, -0.62}}) {
        // The sign of x picks the tilt, so the tops lean inward on both sides: the left shock runs
        // from about x = -0.375 at its foot to -0.225 at its top.
        body.push_back(
            std::move(CylinderPart(name, {x, 0.36, z}, 0.04, 0.3, "CarChrome").Turn({0, 0, x < 0 ? -30.0 : 30.0})));
    }
    body.push_back(RoundedPart("Body", {0, 0.58, 0.05}, {0.92, 0.26, 1.7}, 0.08, "CarPaintPurple"));
    Part cab = RoundedPart("Cab", {0, 0.84, -0.15}, {0.82, 0.28, 0.8}, 0.08, "CarPaintPurple");
    cab.BoxCollider({0, 0, 0}, {0.76, 0.24, 0.74});
    // The panes are centred 0.01 inside the cab's ends at 0.4 and are 0.05 thick, so they stand
    // 0.015 proud of the paint.
    Glazing(cab, {0.82, 0.28, 0.8}, 0.39, -0.39);
    body.push_back(cab);
    LampPair(body, "Headlight", 0.3, 0.6, 0.91, {0.18, 0.08, 0.04}, "CarHeadlight");
    LampPair(body, "Taillight", 0.34, 0.6, -0.81, {0.14, 0.08, 0.04}, "CarTaillight");
    Part blade = Blade({0, 0.0, 1.12}, 1.4, 0.3, "CarPaintBlack");
    // A child of the blade, so it belongs to the same path; it reaches back to z = 1.12 - 0.4 =
    // 0.72, past the frame's front end at 0.8.
    blade.Add(BoxPart("Push", {0, 0.2, -0.22}, {0.14, 0.1, 0.36}, "CarTrim"));
    body.push_back(blade);
    d.breakable = {"CarBase/Cab", "CarBase/Blade"};
    d.hiddenOnContinue = {"CarBase/Blade"};

    Tier flames;
    Part fire("Flames");
    // Body's top is at 0.58 + 0.13 = 0.71, so the flames lie 0.005 above it.
    fire.At({0, 0.715, 0.62});
    // Write whole numbers as 0.0 here: the braced list needs tuples of one type, and a plain 0
    // would make an int.
    for (const auto& [name, x, yaw, paint] :
         {std::tuple{"FlameA", -0.18, 20.0, "CarBeaconOrange"}, std::tuple{"FlameB", 0.0, 0.0, "CarPaintYellow"},
          std::tuple{"FlameC", 0.18, -20.0, "CarBeaconOrange"}}) {
        // The turn of 90 about x lays the cone down with its tip to the front, and the scale of
        // 0.1 then flattens it from top to bottom into a decal.
        fire.Add(std::move(ConePart(name, {x, 0, 0}, 0.09, 0.4, paint, {90, yaw, 0}).Scale({1, 1, 0.1})));
    }
    flames.Add("CarBase", fire);
    Tier cage;
    cage.Add("CarBase/Cab", LightBar({0, 0.18, 0.32}, 0.76, "CarHeadlight", "CarHeadlight"));
    // The factors apply to the blade's 1.4 by 0.3, giving about 1.51 by 0.33.
    cage.Resize("CarBase/Blade", {1.08, 1.1, 1});
    Tier golden;
    WideWheels(golden, 1.15);
    Hubs(golden, "CarGold");
    golden.Add("CarBase", CylinderPart("StackL", {-0.36, 0.86, -0.65}, 0.04, 0.4, "CarChrome"));
    golden.Add("CarBase", CylinderPart("StackR", {0.36, 0.86, -0.65}, 0.04, 0.4, "CarChrome"));
    d.tiers = {flames, cage, golden};
    return d;
}

// Covers the wheels with two track bodies placed at the same 0.5 from the middle as the chassis
// track. With the wheels hidden, the tiers leave tyres and hubs alone and change the blade, the
// lights and the tiller instead.
CarDesign Snowcat() {
    CarDesign d;
    d.name = "Snowcat";
    Chassis& c = d.chassis;
    c.collider = {1.2, 0.8, 2.0};
    c.frontWheelRadius = c.backWheelRadius = 0.16;
    c.wheelWidth = 0.28;
    c.track = 0.5;
    c.frontAxle = 0.55;
    c.backAxle = -0.55;
    c.roof = 1.02;
    c.ploughAt = 1.15;
    c.ploughRadius2 = 1.25;
    c.sweepAt = -1.0;
    c.sweepRadius2 = 0.9;
    c.exhaustX = 0.25;
    c.exhaustZ = -0.75;
    c.wheelsVisible = false;  // rollers inside the tracks
    c.tuning.turnAcceleration = 80;
    c.tuning.MAX_TURN_SPEED = 335;
    c.tuning.acceleration = 2150;
    auto& body = d.body;
    body.push_back(RoundedPart("TrackL", {-0.5, 0.02, 0}, {0.32, 0.36, 1.62}, 0.15, "CarTyre"));
    body.push_back(RoundedPart("TrackR", {0.5, 0.02, 0}, {0.32, 0.36, 1.62}, 0.15, "CarTyre"));
    body.push_back(RoundedPart("Hull", {0, 0.3, -0.05}, {0.72, 0.3, 1.5}, 0.06, "CarPaintRed"));
    Part cab = RoundedPart("Cab", {0, 0.66, 0.12}, {0.82, 0.46, 0.82}, 0.08, "CarPaintRed");
    cab.BoxCollider({0, 0, 0}, {0.76, 0.4, 0.76});
    Glazing(cab, {0.82, 0.46, 0.82}, 0.4, -0.4, 0.05);
    body.push_back(cab);
    body.push_back(Beacon("Beacon", {0, 0.92, 0.12}, "CarBeaconOrange"));
    Part tiller = CylinderPart("Tiller", {0, -0.02, -1.05}, 0.13, 1.1, "CarTrim", {0, 0, 90});
    // Given in the tiller's own axes, which are turned 90 about z: the length of 1.1 along y runs
    // across the car, and x = 0.06 means 0.06 up.
    tiller.Add(BoxPart("Comb", {0.06, 0, -0.12}, {0.04, 1.1, 0.1}, "CarChrome"));
    body.push_back(tiller);
    LampPair(body, "Headlight", 0.22, 0.86, 0.53, {0.12, 0.08, 0.04}, "CarHeadlight");
    body.push_back(Blade({0, 0.02, 1.14}, 1.5, 0.4, "CarBladeYellow"));
    d.breakable = {"CarBase/Cab", "CarBase/Blade", "CarBase/Tiller"};
    d.hiddenOnContinue = {"CarBase/Blade", "CarBase/Beacon"};

    Tier lit;
    // The new bar would overlap the single beacon on the cab roof, so the beacon goes first.
    lit.Hide("CarBase/Beacon");
    lit.Add("CarBase/Cab", LightBar({0, 0.25, 0.1}, 0.7, "CarBeaconOrange", "CarBeaconOrange"));
    Tier wider;
    wider.Resize("CarBase/Blade", {1.1, 1.1, 1});
    // Hull's top is at 0.3 + 0.15 = 0.45, so stripes 0.012 thick at 0.455 show just above it; they
    // run 1.35 long, centred at z = -0.075.
    wider.Add("CarBase", Stripes(0.455, -0.75, 0.6, 0.42, "CarPaintWhite"));
    Tier golden;
    golden.SetMaterial("CarBase/Blade", "CarGold");
    golden.SetMaterial("CarBase/Tiller/Comb", "CarGold");
    d.tiers = {lit, wider, golden};
    return d;
}

}  // namespace

// The last number is the place in the reward order. Keep it above 0, since the catalogue leaves
// out a requirement of 0.
std::vector<CatalogueEntry> PrizeCars() {
    return {Entry(IceCream(), 2, 1), Entry(MonsterTruck(), 2, 2), Entry(Snowcat(), 2, 3)};
}

}  // namespace cargen
