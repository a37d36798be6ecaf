// The service vehicles of page 1: bigger and heavier-looking, a little slower to turn, wider ploughs.
#include <tuple>

#include "Looks.h"
#include "Recipes.h"

namespace cargen {
namespace {

// The measures the trucks of this page share.
Chassis Truck(double length, double height, double roof) {
    // The car is centred on the origin with its length along z, so everything at the front or rear
    // follows from half the length. Recipes that need other values overwrite them after this call.
    Chassis c;
    c.collider = {1.12, height, length};
    c.frontWheelRadius = c.backWheelRadius = 0.22;
    c.wheelWidth = 0.22;
    c.track = 0.51;
    // For a length of 2.1 the axles come to 0.67 and -0.63, the plough to 1.13, the sweep to -0.70
    // and the exhaust to -1.07.
    c.frontAxle = length / 2 - 0.38;
    c.backAxle = -length / 2 + 0.42;
    c.roof = roof;
    c.ploughAt = length / 2 + 0.08;
    c.ploughRadius2 = 1.1;
    c.sweepAt = -length / 2 + 0.35;
    c.exhaustZ = -length / 2 - 0.02;
    c.tuning.turnAcceleration = 84;
    c.tuning.MAX_TURN_SPEED = 345;
    c.tuning.acceleration = 2100;
    return c;
}

// A cab with its glazing, for the trucks whose cab stands in front of their load.
Part Cab(const Vec& at, const Vec& size, const std::string& paint) {
    // Positions inside the cab are relative to its centre. The collider is 0.06 smaller than the
    // cab in each direction, so a size has to be well above that.
    Part cab = RoundedPart("Cab", at, size, 0.1, paint);
    cab.BoxCollider({0, 0, 0}, {size.x - 0.06, size.y - 0.06, size.z - 0.06});
    // The panes sit 0.02 inside the ends and above the middle: for a height of 0.62 the centre is
    // about 0.11 up, and the 0.24 band covers roughly -0.01 to 0.23.
    Glazing(cab, size, size.z / 2 - 0.02, -size.z / 2 + 0.02, size.y * 0.18);
    return cab;
}

// Joins a tall box and a low cab: the box ends at z = 0.45 and the cab starts at 0.42, so the two
// overlap by 0.03 and leave no gap. The box fills most of the length, and the light bar stands on
// its roof.
CarDesign Ambulance() {
    CarDesign d;
    d.name = "Ambulance";
    d.chassis = Truck(2.1, 0.9, 0.84);
    auto& body = d.body;
    body.push_back(RoundedPart("Box", {0, 0.36, -0.3}, {1.04, 0.84, 1.5}, 0.06, "CarPaintWhite"));
    // Built by hand because its glass differs from what Cab makes: there is no rear pane, as the
    // box stands right behind it.
    Part cab = RoundedPart("Cab", {0, 0.26, 0.72}, {1.0, 0.5, 0.6}, 0.1, "CarPaintWhite");
    cab.BoxCollider({0, 0, 0}, {0.94, 0.44, 0.54});
    cab.Add(BoxPart("Windshield", {0, 0.12, 0.29}, {0.84, 0.2, 0.04}, "CarGlass"));
    cab.Add(BoxPart("Windows", {0, 0.12, 0.05}, {1.02, 0.17, 0.34}, "CarGlass"));
    body.push_back(cab);
    // The box's side is at x = 0.52, so a band from 0.515 to 0.535 is sunk by 0.005 and stands out
    // by 0.015.
    body.push_back(BoxPart("BandL", {-0.525, 0.3, -0.3}, {0.02, 0.1, 1.5}, "CarPaintRed"));
    body.push_back(BoxPart("BandR", {0.525, 0.3, -0.3}, {0.02, 0.1, 1.5}, "CarPaintRed"));
    // Two boxes with x and z swapped make the cross; they dip 0.001 into the roof at y = 0.78.
    body.push_back(BoxPart("CrossA", {0, 0.785, -0.4}, {0.34, 0.012, 0.11}, "CarPaintRed"));
    body.push_back(BoxPart("CrossB", {0, 0.785, -0.4}, {0.11, 0.012, 0.34}, "CarPaintRed"));
    // Stands on CarBase and not on the cab, which gives it the path CarBase/LightBar used in
    // breakable.
    body.push_back(LightBar({0, 0.81, 0.36}, 0.7, "CarBeaconRed", "CarBeaconBlue"));
    LampPair(body, "Headlight", 0.34, 0.16, 1.03, {0.18, 0.1, 0.04}, "CarHeadlight");
    LampPair(body, "Taillight", 0.42, 0.2, -1.06, {0.12, 0.16, 0.04}, "CarTaillight");
    body.push_back(Blade({0, -0.03, 1.14}, 1.36, 0.26, "CarChrome"));
    d.breakable = {"CarBase/Cab", "CarBase/Blade", "CarBase/LightBar"};
    d.hiddenOnContinue = {"CarBase/Blade"};

    Tier crosses;
    for (const auto& [name, x] : {std::pair{"SideCrossL", -0.525}, std::pair{"SideCrossR", 0.525}}) {
        // The upright ends at y = 0.56 - 0.12 = 0.44, clear of the red band, whose top is at 0.35.
        Part cross = BoxPart(name, {x, 0.56, -0.45}, {0.02, 0.24, 0.08}, "CarPaintRed");
        // The child has the same centre as the upright with height and depth swapped, so one Add
        // brings the whole cross.
        cross.Add(BoxPart("Bar", {0, 0, 0}, {0.02, 0.08, 0.24}, "CarPaintRed"));
        crosses.Add("CarBase", cross);
    }
    Tier beacons;
    // The two need different names, because a name is what tells parts under CarBase apart in a
    // path.
    beacons.Add("CarBase", Beacon("BeaconRL", {-0.42, 0.8, -0.98}, "CarBeaconRed"), true);
    beacons.Add("CarBase", Beacon("BeaconRR", {0.42, 0.8, -0.98}, "CarBeaconBlue"), true);
    WideWheels(beacons, 1.2);
    Tier golden;
    Hubs(golden, "CarGold");
    golden.Add("CarBase/Cab", BoxPart("Siren", {0, 0.26, 0.1}, {0.3, 0.05, 0.12}, "CarChrome"));
    d.tiers = {crosses, beacons, golden};
    return d;
}

// Puts a deck behind the cab and a tilted boom over it. The boom's low front end falls inside
// BoomBase at about y = 0.37, z = -0.16, and its raised rear end carries the hook out near the
// tail.
CarDesign TowTruck() {
    CarDesign d;
    d.name = "TowTruck";
    d.chassis = Truck(2.2, 0.8, 0.9);
    d.chassis.hubBar = "CarTrim";
    auto& body = d.body;
    body.push_back(BoxPart("Frame", {0, 0.02, -0.05}, {0.9, 0.16, 2.1}, "CarTrim"));
    body.push_back(Cab({0, 0.38, 0.62}, {1.0, 0.62, 0.8}, "CarPaintMustard"));
    body.push_back(BoxPart("Deck", {0, 0.16, -0.45}, {1.0, 0.12, 1.2}, "CarTrim"));
    body.push_back(BoxPart("BoomBase", {0, 0.32, -0.2}, {0.32, 0.22, 0.32}, "CarPaintOrange"));
    Part boom = BoxPart("Boom", {0, 0.55, -0.6}, {0.14, 0.14, 0.95}, "CarPaintOrange");
    boom.Turn({22, 0, 0});  // rising to the rear
    Part hook("HookLine");
    // The -22 undoes the boom's 22, so the cable hangs straight down. The position itself is in
    // the boom's tilted axes: it comes to about y = 0.68, z = -1.05 on the car.
    hook.At({0, -0.05, -0.46}).Turn({-22, 0, 0});
    hook.Add(CylinderPart("Cable", {0, -0.14, 0}, 0.015, 0.28, "CarTrim"));
    // The cable ends 0.28 below the line's origin, and the hook spans 0.26 to 0.34, so they
    // overlap by 0.02. Changing the cable's length means moving the hook too.
    hook.Add(BoxPart("Hook", {0, -0.3, 0}, {0.08, 0.08, 0.04}, "CarChrome"));
    boom.Add(hook);
    body.push_back(boom);
    body.push_back(Beacon("Beacon", {0, 0.72, 0.62}, "CarBeaconOrange"));
    LampPair(body, "Headlight", 0.34, 0.16, 1.03, {0.18, 0.1, 0.04}, "CarHeadlight");
    LampPair(body, "Taillight", 0.42, 0.2, -1.06, {0.12, 0.1, 0.04}, "CarTaillight");
    body.push_back(Blade({0, -0.03, 1.18}, 1.36, 0.28, "CarPaintOrange"));
    d.breakable = {"CarBase/Cab", "CarBase/Blade", "CarBase/Boom"};
    d.hiddenOnContinue = {"CarBase/Blade", "CarBase/Beacon"};

    Tier lit;
    // The bar lands at y = 0.38 + 0.34 = 0.72 and z = 0.62, exactly where the beacon stands, so
    // the beacon has to be hidden.
    lit.Hide("CarBase/Beacon");
    lit.Add("CarBase/Cab", LightBar({0, 0.34, 0}, 0.74, "CarBeaconOrange", "CarBeaconOrange"));
    Tier lift;
    // The forks start at z = -1.08 and the frame ends at -1.10, which leaves them joined by 0.02.
    Part forks = BoxPart("WheelLift", {0, 0.0, -1.18}, {0.8, 0.06, 0.2}, "CarPaintOrange");
    forks.Add(BoxPart("ArmL", {-0.3, 0.06, -0.05}, {0.06, 0.1, 0.24}, "CarTrim"));
    forks.Add(BoxPart("ArmR", {0.3, 0.06, -0.05}, {0.06, 0.1, 0.24}, "CarTrim"));
    lift.Add("CarBase", forks, true);
    lift.Resize("CarBase/Blade", {1.08, 1.1, 1});
    Tier golden;
    WideWheels(golden, 1.22);
    Hubs(golden, "CarGold");
    d.tiers = {lit, lift, golden};
    return d;
}

// Rests nearly everything on one shell, whose faces set the other numbers: sides at x = 0.53, roof
// at y = 0.59, front at z = 1.0 and rear at -1.04. Moving or resizing the shell means shifting the
// slits, bands, hatch and lamps with it.
CarDesign Swat() {
    CarDesign d;
    d.name = "Swat";
    d.chassis = Truck(2.1, 0.8, 0.68);
    // Taken after Truck has filled the chassis; assigning d.chassis again below would wipe out
    // these changes.
    Chassis& c = d.chassis;
    c.frontWheelRadius = c.backWheelRadius = 0.23;
    c.wheelWidth = 0.24;
    c.hubBar = "CarPaintNavy";
    auto& body = d.body;
    Part shell = RoundedPart("Shell", {0, 0.28, -0.02}, {1.06, 0.62, 2.04}, 0.05, "CarPaintNavy");
    body.push_back(shell);
    // A negative turn about x leans the top of the pane backwards.
    body.push_back(std::move(BoxPart("Windshield", {0, 0.5, 1.0}, {0.86, 0.16, 0.04}, "CarGlass").Turn({-18, 0, 0})));
    body.push_back(BoxPart("SlitL", {-0.535, 0.46, 0.4}, {0.02, 0.09, 0.6}, "CarGlass"));
    body.push_back(BoxPart("SlitR", {0.535, 0.46, 0.4}, {0.02, 0.09, 0.6}, "CarGlass"));
    body.push_back(BoxPart("BandL", {-0.535, 0.25, -0.25}, {0.02, 0.07, 1.4}, "CarPaintWhite"));
    body.push_back(BoxPart("BandR", {0.535, 0.25, -0.25}, {0.02, 0.07, 1.4}, "CarPaintWhite"));
    body.push_back(BoxPart("Grille", {0, 0.14, 1.02}, {0.7, 0.18, 0.03}, "CarPaintBlack"));
    // Spans y 0.585 to 0.635, so it is sunk 0.005 into the roof.
    body.push_back(RoundedPart("Hatch", {0, 0.61, -0.45}, {0.42, 0.05, 0.42}, 0.02, "CarPaintBlack"));
    body.push_back(LightBar({0, 0.615, 0.5}, 0.72, "CarBeaconRed", "CarBeaconBlue"));
    LampPair(body, "Headlight", 0.36, 0.16, 1.03, {0.16, 0.08, 0.04}, "CarHeadlight");
    LampPair(body, "Taillight", 0.42, 0.2, -1.05, {0.12, 0.12, 0.04}, "CarTaillight");
    body.push_back(Blade({0, -0.02, 1.14}, 1.3, 0.3, "CarPaintBlack"));
    d.breakable = {"CarBase/Blade", "CarBase/LightBar", "CarBase/Hatch"};
    d.hiddenOnContinue = {"CarBase/Blade"};

    Tier spot;
    // Turned 90 about x, the cylinder lies along z and its own +y end faces forward.
    Part lamp = CylinderPart("Spotlight", {0.36, 0.66, 0.85}, 0.07, 0.12, "CarChrome", {90, 0, 0});
    // Half the lamp's 0.12 plus half the lens's 0.01 gives 0.065, which puts the lens flat on the
    // front face; its smaller radius leaves a chrome rim of 0.01.
    lamp.Add(CylinderPart("Lens", {0, 0.065, 0}, 0.06, 0.01, "CarHeadlight"));
    spot.Add("CarBase", lamp, true);
    Tier wide;
    WideWheels(wide, 1.2);
    Tier steps;
    // The inner edge is at x = 0.51, which tucks the step 0.02 under the shell's side.
    steps.Add("CarBase", BoxPart("StepL", {-0.56, 0.0, 0.0}, {0.1, 0.04, 0.7}, "CarChrome"));
    steps.Add("CarBase", BoxPart("StepR", {0.56, 0.0, 0.0}, {0.1, 0.04, 0.7}, "CarChrome"));
    steps.Resize("CarBase/Blade", {1.08, 1.1, 1});
    Tier golden;
    Hubs(golden, "CarGold");
    golden.Add("CarBase", LightBar({0, 0.615, -0.9}, 0.6, "CarBeaconBlue", "CarBeaconRed"));
    // Four upgrades here, where the other cars on this page have three, so the car counts five
    // tiers with its body.
    d.tiers = {spot, wide, steps, golden};
    return d;
}

// Places a tilted drum behind the cab and hangs its cones and rings on it, so that they are laid
// out along the drum's own axis and share its tilt.
CarDesign ConcreteMixer() {
    CarDesign d;
    d.name = "ConcreteMixer";
    d.chassis = Truck(2.3, 0.85, 1.02);
    auto& body = d.body;
    body.push_back(BoxPart("Frame", {0, 0.03, -0.05}, {0.9, 0.16, 2.2}, "CarTrim"));
    body.push_back(Cab({0, 0.38, 0.78}, {1.0, 0.62, 0.68}, "CarPaintWhite"));
    body.push_back(BoxPart("CabStripe", {0, 0.22, 0.78}, {1.02, 0.08, 0.69}, "CarPaintOrange"));
    // At 105 instead of 90 about x the drum leans by 15: its own +y end points forward and
    // slightly down, and the -y end rises at the rear.
    Part drum = CylinderPart("Drum", {0, 0.58, -0.42}, 0.38, 0.9, "CarPaintOrange", {105, 0, 0});
    // The box covers the drum's length of 0.9 in the same tilted axes; the two cones reach beyond
    // it.
    drum.BoxCollider({0, 0, 0}, {0.7, 0.9, 0.7});
    // The drum ends at -0.45 and the cone is 0.3 long, so its centre at -0.6 makes the bases meet;
    // the 180 points its tip away from the drum.
    drum.Add(std::move(ConePart("Mouth", {0, -0.6, 0}, 0.36, 0.3, "CarPaintOrange").Turn({180, 0, 0})));
    drum.Add(ConePart("Nose", {0, 0.55, 0}, 0.36, 0.2, "CarPaintOrange"));
    body.push_back(drum);
    body.push_back(BoxPart("Cradle", {0, 0.22, -0.42}, {0.6, 0.14, 1.0}, "CarTrim"));
    body.push_back(std::move(BoxPart("Chute", {0, 0.42, -1.12}, {0.16, 0.04, 0.36}, "CarTrim").Turn({25, 0, 0})));
    LampPair(body, "Headlight", 0.34, 0.16, 1.13, {0.18, 0.1, 0.04}, "CarHeadlight");
    LampPair(body, "Taillight", 0.4, 0.12, -1.13, {0.12, 0.1, 0.04}, "CarTaillight");
    body.push_back(Blade({0, -0.03, 1.24}, 1.36, 0.28, "CarChrome"));
    d.breakable = {"CarBase/Cab", "CarBase/Blade", "CarBase/Drum"};
    d.hiddenOnContinue = {"CarBase/Blade"};

    Tier rings;
    // A radius of 0.39 against the drum's 0.38 lets the ring show by 0.01.
    rings.Add("CarBase/Drum", CylinderPart("RingA", {0, 0.2, 0}, 0.39, 0.08, "CarPaintWhite"));
    rings.Add("CarBase/Drum", CylinderPart("RingB", {0, -0.2, 0}, 0.39, 0.08, "CarPaintWhite"));
    Tier lit;
    // The cab's roof is 0.31 above its centre, so a bar 0.05 thick at 0.34 clears it by 0.005.
    lit.Add("CarBase/Cab", LightBar({0, 0.34, 0}, 0.7, "CarBeaconOrange", "CarBeaconOrange"));
    lit.Resize("CarBase/Blade", {1.08, 1.1, 1});
    Tier golden;
    WideWheels(golden, 1.22);
    Hubs(golden, "CarGold");
    d.tiers = {rings, lit, golden};
    return d;
}

// Sets a tall cab on a bare frame, with its rear face at z = 0.11. The stacks stand just behind
// that face and rise to y = 1.15, above the cab's roof at 0.96; behind them the frame carries only
// the low plate and the fenders.
CarDesign TrailerlessTruck() {
    CarDesign d;
    d.name = "TrailerlessTruck";
    d.chassis = Truck(2.2, 0.95, 1.0);
    Chassis& c = d.chassis;
    c.frontWheelRadius = c.backWheelRadius = 0.24;
    c.hubBar = "CarPaintBlue";
    // Replaces Truck's exhaust position at the tail, z = -1.12 for this length, with one beside
    // the stacks.
    c.exhaustX = 0.48;
    c.exhaustZ = -0.1;
    auto& body = d.body;
    body.push_back(BoxPart("Frame", {0, 0.05, -0.05}, {0.8, 0.16, 2.1}, "CarTrim"));
    body.push_back(Cab({0, 0.53, 0.56}, {1.06, 0.86, 0.9}, "CarPaintBlue"));
    body.push_back(BoxPart("Grille", {0, 0.32, 1.02}, {0.66, 0.36, 0.03}, "CarChrome"));
    body.push_back(BoxPart("Bumper", {0, 0.06, 1.04}, {1.06, 0.1, 0.08}, "CarChrome"));
    // Turned 90 about x so that the tanks lie along the frame.
    body.push_back(CylinderPart("TankL", {-0.45, 0.12, 0.0}, 0.12, 0.5, "CarChrome", {90, 0, 0}));
    body.push_back(CylinderPart("TankR", {0.45, 0.12, 0.0}, 0.12, 0.5, "CarChrome", {90, 0, 0}));
    body.push_back(CylinderPart("StackL", {-0.46, 0.8, 0.06}, 0.04, 0.7, "CarChrome"));
    body.push_back(CylinderPart("StackR", {0.46, 0.8, 0.06}, 0.04, 0.7, "CarChrome"));
    body.push_back(CylinderPart("FifthWheel", {0, 0.16, -0.62}, 0.26, 0.04, "CarPaintBlack"));
    body.push_back(RoundedPart("Fenders", {0, 0.28, -0.66}, {1.1, 0.04, 0.56}, 0.02, "CarTrim"));
    LampPair(body, "Headlight", 0.4, 0.2, 1.03, {0.14, 0.1, 0.04}, "CarHeadlight");
    LampPair(body, "Taillight", 0.38, 0.12, -1.12, {0.12, 0.08, 0.04}, "CarTaillight");
    body.push_back(Blade({0, -0.03, 1.18}, 1.4, 0.3, "CarChrome"));
    // The stacks stand on CarBase and not on the cab, so each is listed by itself.
    d.breakable = {"CarBase/Cab", "CarBase/Blade", "CarBase/StackL", "CarBase/StackR"};
    d.hiddenOnContinue = {"CarBase/Blade"};

    Tier deflector;
    deflector.Add(
        "CarBase/Cab",
        std::move(RoundedPart("Deflector", {0, 0.5, -0.1}, {0.96, 0.16, 0.6}, 0.07, "CarPaintBlue").Turn({-10, 0, 0})));
    // The cab's front is at 0.45 from its centre, so the visor, reaching 0.52, juts out by 0.07.
    deflector.Add("CarBase/Cab", BoxPart("Visor", {0, 0.3, 0.47}, {0.96, 0.03, 0.1}, "CarPaintWhite"));
    Tier lamps;
    Part row = BoxPart("MarkerRow", {0, 0.45, 0.38}, {0.7, 0.03, 0.04}, "CarTrim");
    // The markers are 0.18 apart and even about the middle; the outer ones end at 0.31, within the
    // row's half width of 0.35.
    for (const auto& [name, x] : {std::pair{"Marker1", -0.27}, std::pair{"Marker2", -0.09}, std::pair{"Marker3", 0.09},
                                  std::pair{"Marker4", 0.27}}) {
        row.Add(BoxPart(name, {x, 0.03, 0.02}, {0.08, 0.05, 0.04}, "CarBeaconOrange"));
    }
    lamps.Add("CarBase/Cab", row);
    lamps.Resize("CarBase/Blade", {1.06, 1.1, 1});
    Tier golden;
    WideWheels(golden, 1.2);
    Hubs(golden, "CarGold");
    d.tiers = {deflector, lamps, golden};
    return d;
}

// Lays a ladder along the top of a low body behind the cab. The ladder is a group without a shape
// of its own, so that one path can break, stretch or move rails and rungs together.
CarDesign FireTruck() {
    CarDesign d;
    d.name = "FireTruck";
    d.chassis = Truck(2.3, 0.85, 0.78);
    auto& body = d.body;
    body.push_back(RoundedPart("Body", {0, 0.2, -0.35}, {1.04, 0.5, 1.5}, 0.06, "CarPaintRed"));
    body.push_back(BoxPart("Locker", {0, 0.36, -0.35}, {1.06, 0.06, 1.5}, "CarPaintWhite"));
    body.push_back(Cab({0, 0.36, 0.76}, {1.0, 0.62, 0.72}, "CarPaintRed"));
    Part ladder("Ladder");
    ladder.At({0, 0.52, -0.3});
    ladder.Add(BoxPart("RailL", {-0.18, 0, 0}, {0.05, 0.05, 1.7}, "CarChrome"));
    ladder.Add(BoxPart("RailR", {0.18, 0, 0}, {0.05, 0.05, 1.7}, "CarChrome"));
    for (const auto& [name, z] :
         {std::pair{"Rung1", -0.6}, std::pair{"Rung2", -0.2}, std::pair{"Rung3", 0.2}, std::pair{"Rung4", 0.6}}) {
        // Each rung is 0.36 long, the distance between the rails' centres, so its ends are buried
        // in the rails.
        ladder.Add(BoxPart(name, {0, 0, z}, {0.36, 0.03, 0.04}, "CarChrome"));
    }
    body.push_back(ladder);
    // Turned 90 about z, the reel's axis runs across the car; its outer face at x = 0.5 stays
    // inside the body's side at 0.52.
    body.push_back(CylinderPart("Reel", {0.44, 0.52, -0.9}, 0.12, 0.12, "CarPaintWhite", {0, 0, 90}));
    body.push_back(LightBar({0, 0.7, 0.8}, 0.72, "CarBeaconRed", "CarBeaconRed"));
    LampPair(body, "Headlight", 0.34, 0.16, 1.13, {0.18, 0.1, 0.04}, "CarHeadlight");
    LampPair(body, "Taillight", 0.42, 0.16, -1.11, {0.12, 0.12, 0.04}, "CarTaillight");
    body.push_back(Blade({0, -0.03, 1.24}, 1.36, 0.28, "CarChrome"));
    d.breakable = {"CarBase/Cab", "CarBase/Blade", "CarBase/Ladder"};
    d.hiddenOnContinue = {"CarBase/Blade"};

    Tier longer;
    // Stretching happens about the group's origin: the rails grow from 1.7 to about 2.0, by 0.15
    // at each end.
    longer.Resize("CarBase/Ladder", {1, 1, 1.18});
    // Keeps the height given above and shifts the origin forward by 0.1, so most of the extra
    // length goes to the front: the ladder now runs from about -1.20 to 0.80.
    longer.Move("CarBase/Ladder", {0, 0.52, -0.2});
    Tier beacons;
    beacons.Add("CarBase", Beacon("BeaconRL", {-0.42, 0.45, -1.02}, "CarBeaconRed"), true);
    beacons.Add("CarBase", Beacon("BeaconRR", {0.42, 0.45, -1.02}, "CarBeaconRed"), true);
    WideWheels(beacons, 1.2);
    Tier golden;
    Hubs(golden, "CarGold");
    golden.SetMaterial("CarBase/Locker", "CarGold");
    d.tiers = {longer, beacons, golden};
    return d;
}

}  // namespace

// The order here is the order in the catalogue. Without a requirement these cars keep 0, and no
// unlockRequirement is written for them.
std::vector<CatalogueEntry> ServiceCars() {
    return {Entry(Ambulance(), 1),     Entry(TowTruck(), 1),         Entry(Swat(), 1),
            Entry(ConcreteMixer(), 1), Entry(TrailerlessTruck(), 1), Entry(FireTruck(), 1)};
}

}  // namespace cargen
