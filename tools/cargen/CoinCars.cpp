// The everyday cars of page 0. Each function lays out one car: its chassis measures, its body, and what
// each further tier adds (the driving gains per tier come from the car's progression).
#include <tuple>

#include "Looks.h"
#include "Recipes.h"

namespace cargen {
namespace {

// The little red plough car everyone starts with.
CarDesign Bean() {
    CarDesign d;
    d.name = "Bean";
    // Just above the highest point of the body: the cabin is centred at 0.43 and 0.34 high, so it
    // ends at 0.60. The other cars keep the same kind of gap, so a taller cabin needs a new value
    // here.
    d.chassis.roof = 0.62;
    auto& body = d.body;
    body.push_back(RoundedPart("Body", {0, 0.1, 0}, {0.96, 0.36, 1.75}, 0.12, "CarPaintRed"));
    // Centre first, then full size, with z pointing to the front. This body runs from y = -0.08 to
    // 0.28 and its nose is at z = 0.875; the lamps, stripes and spoiler below are placed by those
    // numbers.
    Part cabin = RoundedPart("Cabin", {0, 0.43, -0.18}, {0.86, 0.34, 0.82}, 0.1, "CarPaintCream");
    // Measured from the cabin's own centre, not the car's. It reaches from 0.16 below that centre
    // to 0.06 above, staying under the cabin's top at 0.17.
    cabin.BoxCollider({0, -0.05, 0}, {0.8, 0.22, 0.78});
    // Takes the cabin's size again, so the two must be changed together. The offsets of 0.4 lie
    // 0.01 inside the half depth of 0.41.
    Glazing(cabin, {0.86, 0.34, 0.82}, 0.4, -0.4);
    cabin.Add(CylinderPart("RoofLight", {0, 0.21, 0.05}, 0.09, 0.12, "CarBeaconOrange"));
    // push_back stores a copy, so the collider, glass and light have to be on the cabin by now;
    // anything added to the local variable later would not reach the car.
    body.push_back(cabin);
    body.push_back(Blade({0, 0, 1.0}, 1.34, 0.3, "CarBladeYellow"));
    LampPair(body, "Headlight", 0.32, 0.2, 0.86, {0.2, 0.1, 0.06}, "CarHeadlight");
    LampPair(body, "Taillight", 0.36, 0.18, -0.86, {0.18, 0.08, 0.06}, "CarTaillight");
    body.push_back(Antenna({-0.34, 0.27, -0.7}, 0.55, "CarBeaconOrange"));
    // Parts are found by path: CarBase, then the part's name, then the names of nested parts.
    // Renaming a part means changing these lists and the tiers' paths with it.
    d.breakable = {"CarBase/Cabin", "CarBase/Blade"};
    d.hiddenOnContinue = {"CarBase/Blade", "CarBase/Cabin/RoofLight"};

    Tier wider;
    // Factors for each axis, not sizes: wider by 12 percent, higher by 10, and as deep as before.
    wider.Resize("CarBase/Blade", {1.12, 1.1, 1});
    // The first number is the height, 0.005 above the body's top at 0.28, so the stripes do not
    // flicker against the paint. They run from z = 0.25, just ahead of the cabin's front at 0.23,
    // to 0.84, just short of the nose.
    wider.Add("CarBase", Stripes(0.285, 0.25, 0.84, 0.24, "CarPaintCream"));
    Tier winged;
    winged.Add("CarBase", Spoiler({0, 0.28, -0.8}, 0.88, 0.14, "CarPaintCream"), true);
    Tier lit;
    // The new bar takes almost the same place on the cabin (y 0.2 against 0.21), so the old light
    // has to go or the two would overlap.
    lit.Hide("CarBase/Cabin/RoofLight");
    lit.Add("CarBase/Cabin", LightBar({0, 0.2, 0.05}, 0.62, "CarBeaconOrange", "CarBeaconOrange"));
    WideWheels(lit);
    Hubs(lit, "CarGold");
    // The list's order is the order of the upgrades. The tiers are copied in, so this comes after
    // each of them is complete.
    d.tiers = {wider, winged, lit};
    return d;
}

// A two-tone coupe with a sweeping brush in front: quick to turn.
CarDesign Trueno() {
    CarDesign d;
    d.name = "Trueno";
    // A reference, so every setting goes straight into the design. What is not set here keeps the
    // default of Chassis.
    Chassis& c = d.chassis;
    c.collider = {1.1, 0.5, 2.0};
    c.frontWheelRadius = c.backWheelRadius = 0.2;
    c.frontAxle = 0.62;
    c.backAxle = -0.62;
    c.roof = 0.5;
    c.ploughAt = 1.05;
    // 0.02 behind the tail, as the sill is 2.0 long and ends at z = -1.0.
    c.exhaustZ = -1.02;
    c.hubBar = "CarPaintRed";
    c.tuning.turnAcceleration = 100;
    c.tuning.MAX_TURN_SPEED = 370;
    auto& body = d.body;
    body.push_back(RoundedPart("Sill", {0, 0, 0}, {1.0, 0.18, 2.0}, 0.06, "CarPaintBlack"));
    // Starts at y = 0.08 while the sill ends at 0.09; the small overlap leaves no gap between the
    // two colours.
    body.push_back(RoundedPart("Body", {0, 0.16, 0}, {0.98, 0.16, 1.96}, 0.06, "CarPaintWhite"));
    Part cabin = RoundedPart("Cabin", {0, 0.34, -0.2}, {0.84, 0.24, 0.9}, 0.08, "CarPaintWhite");
    cabin.BoxCollider({0, 0, 0}, {0.8, 0.2, 0.86});
    Glazing(cabin, {0.84, 0.24, 0.9}, 0.44, -0.44);
    cabin.Add(RoundedPart("Roof", {0, 0.11, -0.02}, {0.76, 0.04, 0.7}, 0.02, "CarPaintBlack"));
    body.push_back(cabin);
    // Turned 90 degrees about z, so the cylinder's long axis lies across the car instead of
    // standing up.
    Part brush = CylinderPart("Brush", {0, -0.02, 1.12}, 0.12, 1.24, "CarBrush", {0, 0, 90});
    // Shares the brush's turned frame and so lies along it; being 0.06 longer, it shows 0.03 at
    // each end.
    brush.Add(CylinderPart("Core", {}, 0.05, 1.3, "CarTrim"));
    // Given in the brush's turned frame: the 1.1 along y is the width across the car.
    brush.BoxCollider({0, 0, 0}, {0.2, 1.1, 0.2});
    body.push_back(brush);
    LampPair(body, "Headlight", 0.3, 0.17, 0.99, {0.24, 0.06, 0.04}, "CarHeadlight");
    LampPair(body, "Taillight", 0.3, 0.14, -0.99, {0.3, 0.06, 0.04}, "CarTaillight");
    d.breakable = {"CarBase/Cabin", "CarBase/Brush"};
    d.hiddenOnContinue = {"CarBase/Brush"};

    Tier winged;
    winged.Add("CarBase", Spoiler({0, 0.24, -0.86}, 0.9, 0.12, "CarPaintBlack", "CarPaintBlack"), true);
    Tier striped;
    // Again 0.005 above the paint, whose top is at 0.16 + 0.08 = 0.24.
    striped.Add("CarBase", Stripes(0.245, 0.28, 0.96, 0.2, "CarPaintRed"));
    Tier wide;
    WideWheels(wide);
    // Sunk 0.01 into the bonnet and 0.04 above it, so it also covers the stripes of the tier
    // before.
    wide.Add("CarBase", RoundedPart("Scoop", {0, 0.255, 0.5}, {0.3, 0.05, 0.3}, 0.02, "CarPaintBlack"));
    Tier rally;
    Hubs(rally, "CarGold");
    Part lamps = BoxPart("RallyLamps", {0, 0.5, 0.1}, {0.56, 0.04, 0.06}, "CarTrim");
    // Turning the short cylinder about x makes its round face look forward. The positions are
    // relative to the bar, so the lamps move with it.
    lamps.Add(CylinderPart("LampL", {-0.18, 0.06, 0.02}, 0.07, 0.05, "CarHeadlight", {90, 0, 0}));
    lamps.Add(CylinderPart("LampR", {0.18, 0.06, 0.02}, 0.07, 0.05, "CarHeadlight", {90, 0, 0}));
    rally.Add("CarBase", lamps);
    d.tiers = {winged, striped, wide, rally};
    return d;
}

// A green tractor with big rear wheels and a front loader; slow to turn but it clears wide.
CarDesign Farmer() {
    CarDesign d;
    d.name = "Farmer";
    Chassis& c = d.chassis;
    c.collider = {1.0, 0.75, 1.9};
    c.frontWheelRadius = 0.17;
    // The rear wheels are almost twice the size of the front ones, so the axles and fenders cannot
    // be placed symmetrically as on the coupe.
    c.backWheelRadius = 0.3;
    c.wheelWidth = 0.24;
    c.track = 0.52;
    c.frontAxle = 0.6;
    c.backAxle = -0.45;
    c.roof = 0.98;
    c.ploughAt = 1.1;
    // The only car here that sets this second radius; the others keep the default.
    c.ploughRadius2 = 1.1;
    c.exhaustX = 0.18;
    c.exhaustZ = -0.85;
    c.hub = "CarBladeYellow";
    c.hubBar = "CarTrim";
    c.tuning.turnAcceleration = 82;
    c.tuning.MAX_TURN_SPEED = 340;
    c.tuning.acceleration = 2100;
    auto& body = d.body;
    body.push_back(BoxPart("Frame", {0, 0.06, 0.1}, {0.5, 0.18, 1.5}, "CarTrim"));
    body.push_back(RoundedPart("Hood", {0, 0.3, 0.42}, {0.56, 0.32, 0.85}, 0.08, "CarPaintGreen"));
    body.push_back(BoxPart("Grille", {0, 0.27, 0.85}, {0.46, 0.22, 0.04}, "CarTrim"));
    Part stack = CylinderPart("Stack", {0.18, 0.66, 0.62}, 0.04, 0.4, "CarTrim");
    stack.Add(CylinderPart("Cap", {0, 0.21, 0}, 0.055, 0.04, "CarTrim"));
    body.push_back(stack);
    // A group without a shape of its own. Only z is shifted, so heights inside it still count from
    // the car's origin, while z counts from -0.36.
    Part cab("Cab");
    cab.At({0, 0, -0.36});
    cab.BoxCollider({0, 0.55, 0}, {0.8, 0.7, 0.7});
    cab.Add(RoundedPart("Seat", {0, 0.3, 0}, {0.84, 0.22, 0.74}, 0.06, "CarPaintGreen"));
    cab.Add(BoxPart("Glass", {0, 0.66, 0}, {0.78, 0.5, 0.68}, "CarGlass"));
    cab.Add(RoundedPart("Roof", {0, 0.94, 0}, {0.94, 0.07, 0.84}, 0.03, "CarPaintCream"));
    // One pillar for each corner of the glass, which is 0.78 by 0.68: x = 0.4 lies just outside
    // its edge at 0.39, and z = 0.34 is exactly on it, so the posts cover the corners.
    for (const auto& [name, x, z] : {std::tuple{"PillarFL", -0.4, 0.34}, std::tuple{"PillarFR", 0.4, 0.34},
                                     std::tuple{"PillarBL", -0.4, -0.34}, std::tuple{"PillarBR", 0.4, -0.34}}) {
        cab.Add(BoxPart(name, {x, 0.66, z}, {0.05, 0.52, 0.05}, "CarTrim"));
    }
    body.push_back(cab);
    // The fenders' z repeats backAxle, so moving the axle means moving both of them.
    body.push_back(RoundedPart("FenderL", {-0.53, 0.5, -0.45}, {0.3, 0.05, 0.68}, 0.02, "CarPaintGreen"));
    body.push_back(RoundedPart("FenderR", {0.53, 0.5, -0.45}, {0.3, 0.05, 0.68}, 0.02, "CarPaintGreen"));
    LampPair(body, "Headlight", 0.16, 0.38, 0.86, {0.1, 0.08, 0.04}, "CarHeadlight");
    // Despite the variable's name the part is found as CarBase/Blade, the path used by the lists
    // and the first tier.
    Part bucket = Blade({0, 0.0, 1.08}, 1.24, 0.32, "CarBladeYellow");
    body.push_back(bucket);
    d.breakable = {"CarBase/Cab", "CarBase/Blade", "CarBase/Stack"};
    d.hiddenOnContinue = {"CarBase/Blade"};

    Tier beacon;
    beacon.Add("CarBase/Cab", Beacon("Beacon", {0, 1.0, 0.2}, "CarBeaconOrange"));
    beacon.Resize("CarBase/Blade", {1.1, 1.1, 1});
    Tier striped;
    striped.Add("CarBase", Stripes(0.465, 0.05, 0.8, 0.16, "CarPaintCream"));
    striped.SetMaterial("CarBase/Stack", "CarChrome");
    Tier worklights;
    WideWheels(worklights, 1.25);
    Hubs(worklights, "CarGold");
    // Set forward of the first tier's beacon, which sits at z = 0.2, so both fit on the roof.
    worklights.Add("CarBase/Cab", LightBar({0, 0.98, 0.34}, 0.7, "CarHeadlight", "CarHeadlight"));
    d.tiers = {beacon, striped, worklights};
    // The only car here that changes its progression; the others use the default gains.
    d.progression.plough = 0.1;
    return d;
}

// A round sky-blue bug with bulging fenders and a little cream blade.
CarDesign Beatle() {
    CarDesign d;
    d.name = "Beatle";
    Chassis& c = d.chassis;
    c.collider = {1.05, 0.6, 1.8};
    c.frontWheelRadius = c.backWheelRadius = 0.2;
    c.track = 0.47;
    c.roof = 0.64;
    c.hubBar = "CarPaintCream";
    c.tuning.turnAcceleration = 95;
    auto& body = d.body;
    body.push_back(RoundedPart("Body", {0, 0.1, 0}, {0.9, 0.32, 1.7}, 0.15, "CarPaintMint"));
    // A sphere of radius 0.5 flattened by the three factors: half its height is 0.35, so it ends
    // at 0.63, just under the roof value of 0.64.
    Part dome = SpherePart("Dome", {0, 0.28, -0.12}, 0.5, "CarPaintMint", {0.82, 0.7, 0.95});
    dome.BoxCollider({0, 0, 0}, {0.7, 0.4, 0.8});
    dome.Add(SpherePart("Windows", {0, 0.1, 0.02}, 0.5, "CarGlass", {1.03, 0.62, 1.02}));
    body.push_back(dome);
    for (const auto& [name, x, z] : {std::tuple{"FenderFL", -0.43, 0.56}, std::tuple{"FenderFR", 0.43, 0.56},
                                     std::tuple{"FenderRL", -0.43, -0.56}, std::tuple{"FenderRR", 0.43, -0.56}}) {
        // The factors give half sizes of 0.15, 0.15 and 0.28. At x = 0.43 the fender reaches 0.58,
        // well outside the body's side at 0.45.
        body.push_back(SpherePart(name, {x, 0.12, z}, 0.5, "CarPaintMint", {0.3, 0.3, 0.56}));
    }
    body.push_back(CylinderPart("HeadlightL", {-0.43, 0.2, 0.8}, 0.07, 0.05, "CarHeadlight", {90, 0, 0}));
    body.push_back(CylinderPart("HeadlightR", {0.43, 0.2, 0.8}, 0.07, 0.05, "CarHeadlight", {90, 0, 0}));
    LampPair(body, "Taillight", 0.43, 0.2, -0.82, {0.1, 0.1, 0.06}, "CarTaillight");
    body.push_back(BoxPart("BumperF", {0, 0.0, 0.86}, {0.98, 0.06, 0.06}, "CarChrome"));
    body.push_back(BoxPart("BumperR", {0, 0.0, -0.86}, {0.98, 0.06, 0.06}, "CarChrome"));
    body.push_back(Blade({0, -0.03, 1.0}, 1.22, 0.24, "CarPaintCream"));
    body.push_back(Antenna({0.3, 0.26, -0.66}, 0.5, "CarPaintCream"));
    d.breakable = {"CarBase/Dome", "CarBase/Blade"};
    d.hiddenOnContinue = {"CarBase/Blade"};

    Tier skis;
    Part rack("SkiRack");
    // The rack's origin is at the roof height and above the middle of the dome, so a change to the
    // dome's place or height has to be repeated here.
    rack.At({0, 0.64, -0.12});
    rack.Add(BoxPart("RailF", {0, 0, 0.24}, {0.6, 0.03, 0.04}, "CarTrim"));
    rack.Add(BoxPart("RailB", {0, 0, -0.24}, {0.6, 0.03, 0.04}, "CarTrim"));
    rack.Add(BoxPart("SkiL", {-0.12, 0.03, 0}, {0.08, 0.02, 1.1}, "CarPaintRed"));
    rack.Add(BoxPart("SkiR", {0.12, 0.03, 0}, {0.08, 0.02, 1.1}, "CarPaintRed"));
    skis.Add("CarBase", rack, true);
    Tier daisies;
    // The body's side is at 0.45, so the flowers are centred just outside it, squeezed to a
    // quarter of their thickness along x.
    for (const auto& [name, x] : {std::pair{"DaisyL", -0.455}, std::pair{"DaisyR", 0.455}}) {
        Part daisy = SpherePart(name, {x, 0.14, 0}, 0.16, "CarPaintWhite", {0.25, 1, 1});
        // The sign follows the side of the car, so the heart always faces outwards.
        daisy.Add(SpherePart("Heart", {x < 0 ? -0.1 : 0.1, 0, 0}, 0.06, "CarPaintOrange", {2, 1, 1}));
        daisies.Add("CarBase", daisy);
    }
    Tier shiny;
    WideWheels(shiny, 1.2);
    Hubs(shiny, "CarGold");
    shiny.SetMaterial("CarBase/Blade", "CarChrome");
    d.tiers = {skis, daisies, shiny};
    return d;
}

// A mustard van that sells hot dogs, with a giant one on the roof.
CarDesign Hotdog() {
    CarDesign d;
    d.name = "Hotdog";
    Chassis& c = d.chassis;
    c.collider = {1.1, 0.75, 2.0};
    c.frontWheelRadius = c.backWheelRadius = 0.2;
    c.frontAxle = 0.62;
    c.backAxle = -0.62;
    c.roof = 0.96;
    c.ploughAt = 1.05;
    c.exhaustZ = -1.02;
    c.tuning.turnAcceleration = 86;
    c.tuning.acceleration = 2050;
    auto& body = d.body;
    body.push_back(RoundedPart("Body", {0, 0.26, -0.02}, {1.0, 0.58, 1.94}, 0.1, "CarPaintMustard"));
    // 0.02 wider than the body, so the band stands out by 0.01 on each side instead of sharing its
    // surface. The side windows do the same.
    body.push_back(BoxPart("Band", {0, 0.2, -0.1}, {1.02, 0.1, 1.6}, "CarPaintRed"));
    body.push_back(BoxPart("Windshield", {0, 0.4, 0.95}, {0.84, 0.22, 0.04}, "CarGlass"));
    body.push_back(BoxPart("Windows", {0, 0.42, 0.62}, {1.02, 0.17, 0.4}, "CarGlass"));
    body.push_back(BoxPart("Hatch", {0.505, 0.4, -0.25}, {0.04, 0.22, 0.7}, "CarPaintCream"));
    Part bun = RoundedPart("Bun", {0, 0.64, -0.1}, {0.5, 0.16, 1.44}, 0.07, "CarBun");
    bun.BoxCollider({0, 0.05, 0}, {0.45, 0.2, 1.3});
    // Turned about x, so the sausage's own y axis runs along the car. That is why its round ends
    // sit at y = 0.7 and -0.7, half of the 1.4 length.
    Part sausage = CylinderPart("Sausage", {0, 0.13, 0}, 0.12, 1.4, "CarSausage", {90, 0, 0});
    sausage.Add(SpherePart("EndF", {0, 0.7, 0}, 0.12, "CarSausage"));
    sausage.Add(SpherePart("EndB", {0, -0.7, 0}, 0.12, "CarSausage"));
    bun.Add(sausage);
    // The angles are written 35.0, not 35, because all tuples in the braces must have the same
    // type: a single int would stop the list from compiling.
    for (const auto& [name, z, yaw] : {std::tuple{"Mustard1", -0.45, 35.0}, std::tuple{"Mustard2", -0.05, -35.0},
                                       std::tuple{"Mustard3", 0.35, 35.0}}) {
        // The sausage's crest is at 0.13 + 0.12 = 0.25 above the bun's centre, so the strip is
        // half sunk and shows 0.015.
        bun.Add(std::move(BoxPart(name, {0, 0.25, z}, {0.26, 0.03, 0.05}, "CarPaintYellow").Turn({0, yaw, 0})));
    }
    body.push_back(bun);
    LampPair(body, "Headlight", 0.32, 0.14, 0.96, {0.18, 0.1, 0.04}, "CarHeadlight");
    LampPair(body, "Taillight", 0.38, 0.14, -1.0, {0.14, 0.12, 0.04}, "CarTaillight");
    body.push_back(Blade({0, -0.03, 1.08}, 1.3, 0.26, "CarChrome"));
    d.breakable = {"CarBase/Bun", "CarBase/Blade"};
    d.hiddenOnContinue = {"CarBase/Blade"};

    Tier awning;
    // On the same side and at the same z as the hatch, which sits at x = 0.505; the two belong
    // together and have to move together.
    awning.Add("CarBase", Awning({0.6, 0.62, -0.25}, "CarPaintWhite", "CarPaintRed"));
    Tier ketchup;
    // The places fall midway between the mustard strips: -0.25 lies between -0.45 and -0.05, and
    // 0.15 between -0.05 and 0.35. They are 0.005 higher, so red wins where strips meet.
    for (const auto& [name, z, yaw] : {std::tuple{"Ketchup1", -0.25, -35.0}, std::tuple{"Ketchup2", 0.15, 35.0}}) {
        ketchup.Add("CarBase/Bun",
                    std::move(BoxPart(name, {0, 0.255, z}, {0.26, 0.03, 0.05}, "CarPaintRed").Turn({0, yaw, 0})));
    }
    // On the body's top at 0.55 and ahead of the bun, whose front end is at z = 0.62.
    ketchup.Add("CarBase", Beacon("Beacon", {0, 0.56, 0.72}, "CarBeaconOrange"));
    Tier golden;
    WideWheels(golden);
    Hubs(golden, "CarGold");
    d.tiers = {awning, ketchup, golden};
    return d;
}

// An orange pickup with an open bed and a big yellow plough.
CarDesign PickUpTruck() {
    CarDesign d;
    d.name = "PickUpTruck";
    Chassis& c = d.chassis;
    c.collider = {1.12, 0.62, 2.1};
    c.frontWheelRadius = c.backWheelRadius = 0.22;
    c.wheelWidth = 0.22;
    c.track = 0.51;
    c.frontAxle = 0.66;
    c.backAxle = -0.62;
    // Far above the cab's top at 0.61, leaving room for the first tier: the roll bar's lamps reach
    // 0.68 + 0.06 + 0.07 = 0.81.
    c.roof = 0.82;
    c.ploughAt = 1.12;
    c.exhaustZ = -1.08;
    c.tuning.acceleration = 2080;
    auto& body = d.body;
    body.push_back(RoundedPart("Body", {0, 0.1, 0}, {1.0, 0.3, 2.1}, 0.07, "CarPaintOrange"));
    Part cab = RoundedPart("Cab", {0, 0.43, 0.1}, {0.94, 0.36, 0.76}, 0.09, "CarPaintOrange");
    cab.BoxCollider({0, 0, 0}, {0.9, 0.3, 0.7});
    Glazing(cab, {0.94, 0.36, 0.76}, 0.37, -0.37);
    body.push_back(cab);
    body.push_back(BoxPart("BedFloor", {0, 0.255, -0.63}, {0.88, 0.02, 0.84}, "CarTrim"));
    body.push_back(BoxPart("BedL", {-0.47, 0.33, -0.63}, {0.06, 0.16, 0.86}, "CarPaintOrange"));
    body.push_back(BoxPart("BedR", {0.47, 0.33, -0.63}, {0.06, 0.16, 0.86}, "CarPaintOrange"));
    // A part of its own, not joined to the bed's sides, so that the breakable list can name it.
    body.push_back(BoxPart("Tailgate", {0, 0.33, -1.03}, {0.94, 0.16, 0.06}, "CarPaintOrange"));
    body.push_back(BoxPart("Grille", {0, 0.14, 1.05}, {0.5, 0.14, 0.03}, "CarChrome"));
    LampPair(body, "Headlight", 0.36, 0.16, 1.05, {0.16, 0.1, 0.04}, "CarHeadlight");
    LampPair(body, "Taillight", 0.42, 0.16, -1.06, {0.12, 0.1, 0.04}, "CarTaillight");
    body.push_back(Blade({0, -0.02, 1.16}, 1.4, 0.32, "CarBladeYellow"));
    d.breakable = {"CarBase/Cab", "CarBase/Blade", "CarBase/Tailgate"};
    d.hiddenOnContinue = {"CarBase/Blade"};

    Tier rollbar;
    // Stands just behind the cab, whose rear is at z = -0.28. The posts hang from the bar down to
    // y = 0.34, below the bed walls' top at 0.41.
    Part bar = BoxPart("RollBar", {0, 0.68, -0.32}, {0.9, 0.05, 0.06}, "CarTrim");
    bar.Add(BoxPart("PostL", {-0.43, -0.17, 0}, {0.05, 0.34, 0.05}, "CarTrim"));
    bar.Add(BoxPart("PostR", {0.43, -0.17, 0}, {0.05, 0.34, 0.05}, "CarTrim"));
    bar.Add(CylinderPart("LampL", {-0.2, 0.06, 0.02}, 0.07, 0.05, "CarHeadlight", {90, 0, 0}));
    bar.Add(CylinderPart("LampR", {0.2, 0.06, 0.02}, 0.07, 0.05, "CarHeadlight", {90, 0, 0}));
    rollbar.Add("CarBase", bar, true);
    Tier cargo;
    // The sacks are 0.16 high around y = 0.34, so they rest on the bed floor at about 0.26. The
    // small turns in opposite directions make the load look loosely thrown in.
    cargo.Add("CarBase",
              std::move(RoundedPart("SackA", {-0.2, 0.34, -0.55}, {0.34, 0.16, 0.5}, 0.07, "CarSack").Turn({0, 8, 0})),
              true);
    cargo.Add("CarBase",
              std::move(RoundedPart("SackB", {0.2, 0.34, -0.75}, {0.34, 0.16, 0.44}, 0.07, "CarSack").Turn({0, -6, 0})),
              true);
    Tier tough;
    WideWheels(tough, 1.25);
    Hubs(tough, "CarChrome");
    tough.Add("CarBase", BullBar({0, 0.28, 1.1}, 0.9));
    d.tiers = {rollbar, cargo, tough};
    return d;
}

}  // namespace

// The car functions are local to this file, so a new one reaches the catalogue only when it is
// listed here, in the wanted order. Every call builds all the designs anew.
std::vector<CatalogueEntry> CoinCars() {
    return {Entry(Bean(), 0),   Entry(Trueno(), 0), Entry(Farmer(), 0),
            Entry(Beatle(), 0), Entry(Hotdog(), 0), Entry(PickUpTruck(), 0)};
}

}  // namespace cargen
