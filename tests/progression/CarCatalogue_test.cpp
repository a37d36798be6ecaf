/*
 * Checks how a folder of car files and its catalogue.json become a CarCatalogue. The first tests
 * write small or empty folders to a scratch directory, read them with CarCatalogue::Read and
 * compare the surviving cars and the logged problems. The later ones read the game's own content
 * and hold it to the rules of the shop and of driving. Both groups need the prefab types
 * registered before a read, and a log capture has to be alive during the read to see its messages.
 */
#include "progression/CarCatalogue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>

#include <nlohmann/json.hpp>

#include "core/GamePrefabTypes.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/GameObject.h"
#include "snow/GrassDestroyer.h"
#include "support/LogCapture.h"
#include "support/ScratchFolder.h"
#include "vehicle/Car.h"
#include "vehicle/CarVisuals.h"

namespace {

using engine::GameObject;

// The root has a Car whose centerOfMass names an existing child. The two empty tier entries change
// nothing but still count, so the car reads as two tiers.
constexpr const char* kGoodCar = R"({"format": "snowsweep.car", "version": 1, "tiers": [{}, {}],
  "object": {"name": "Pebble", "components": [{"type": "Car", "centerOfMass": "CenterOfMass"}],
             "children": [{"name": "CenterOfMass"}]}})";

class CarCatalogueTest : public ::testing::Test {
protected:
    void SetUp() override { GamePrefabTypes::Register(); }

    static std::vector<std::string> Names(const CarCatalogue& catalogue) {
        std::vector<std::string> names;
        for (const CarUpgrade& car : catalogue.cars) {
            names.push_back(car.name);
        }
        return names;
    }
};

// Each faulty entry breaks a different rule. Nowhere and Prize point at usable files, so their
// rejection comes from the catalogue entry alone: page 5 does not exist among three pages, and a
// car on the Weekly page needs an unlockRequirement. The second Good also names a usable file and
// falls to its duplicate name.
TEST_F(CarCatalogueTest, UnusableCarsAreReportedAndLeftOutWhileTheRestLoad) {
    ScratchFolder folder;
    folder.Write("Good.json", kGoodCar);
    folder.Write("Spare.json", kGoodCar);
    folder.Write("Broken.json",
                 R"({"format": "snowsweep.car", "version": 1, "object": {"name": "Broken"}, "tiers": [{}]})");
    folder.Write("Torn.json", R"({"format": "snowsweep.car", "vers)");
    // Good, Broken, Torn, Lost and Spare give no file, so theirs is the name plus .json; Lost.json
    // was not written. Indices in the messages count from zero over the entries as written here,
    // so cars[4] is Nowhere even though entries before it were dropped.
    folder.Write("catalogue.json", R"({"format": "snowsweep.cars", "version": 1, "SystemVersion": 3,
      "pages": [{"unlockType": "Coins"}, {"unlockType": "Bargain"}, {"unlockType": "Weekly"}],
      "cars": [
        {"name": "Good", "visualName": "Good One", "unlockPageID": 0},
        {"name": "Broken", "unlockPageID": 0},
        {"name": "Torn", "unlockPageID": 0},
        {"name": "Lost", "unlockPageID": 0},
        {"name": "Nowhere", "file": "Good.json", "unlockPageID": 5},
        {"name": "Good", "file": "Spare.json", "unlockPageID": 0},
        {"name": "Escape", "file": "../Good.json", "unlockPageID": 0},
        {"name": "Prize", "file": "Spare.json", "unlockPageID": 2},
        {"name": "Spare", "unlockPageID": 2, "unlockRequirement": 1}
      ]})");
    LogCapture log;
    const CarCatalogue catalogue = CarCatalogue::Read(folder.Path());

    EXPECT_EQ(Names(catalogue), (std::vector<std::string>{"Good", "Spare"}));
    EXPECT_EQ(catalogue.cars[0].visualName, "Good One");
    EXPECT_EQ(catalogue.cars[1].visualName, "Spare") << "the name when no visual name is given";
    EXPECT_EQ(catalogue.cars[0].carTiers.size(), 2u);
    EXPECT_EQ(catalogue.cars[1].unlockRequirement, 1);
    EXPECT_EQ(catalogue.systemVersion, 3);
    // Page IDs are positions in this list. If the unreadable page 1 were removed, Weekly would
    // move from 2 to 1 and Spare, with unlockPageID 2, would point past the end.
    ASSERT_EQ(catalogue.pages.size(), 3u) << "an unreadable page keeps its place";
    EXPECT_EQ(catalogue.pages[1].unlockType, UNLOCK_TYPE::None);
    for (const char* problem : {
             "Broken.json: tier 1: the root object needs a Car component",
             "Torn.json: not valid JSON",
             "Lost.json: cannot open the file",
             "Cars/catalogue.json pages[1].unlockType: expected None, Coins, Video or Weekly",
             "Cars/catalogue.json cars[4].unlockPageID: no page 5",
             "Cars/catalogue.json cars[5].name: \"Good\" is already in the catalogue",
             "Cars/catalogue.json cars[6].file: expected the name of a file in the cars folder",
             "Cars/catalogue.json cars[7].unlockRequirement: a prize car needs its place in the prize order",
         }) {
        EXPECT_TRUE(log.Contains(problem)) << problem;
    }
}

TEST_F(CarCatalogueTest, AMissingCatalogueGivesNoCars) {
    ScratchFolder folder;
    LogCapture log;
    const CarCatalogue catalogue = CarCatalogue::Read(folder.Path());
    EXPECT_TRUE(catalogue.cars.empty());
    EXPECT_TRUE(catalogue.pages.empty());
    EXPECT_TRUE(log.Contains("cannot load the car catalogue"));
}

// The content's own cars: every one loads, and the shop has the pages the game relies on.
class ContentCarsTest : public CarCatalogueTest {
protected:
    // The base registers the prefab types before the content is read. The errors are copied into a
    // field because the capture ends with this function.
    void SetUp() override {
        CarCatalogueTest::SetUp();
        LogCapture log;
        catalogue = CarCatalogue::Read(std::filesystem::path(SNOWSWEEP_SOURCE_CONTENT) / CarCatalogue::FOLDER);
        errors = log.Texts(engine::LogKind::Error);
    }

    // Renderers that draw: one draw call each.
    static int DrawnParts(const GameObject& object) {
        // An inactive object leaves out its whole subtree, so parts hidden by a tier are not
        // counted, nor are their children.
        if (!object.activeSelf()) {
            return 0;
        }
        int count = static_cast<int>(object.GetComponents<engine::MeshRenderer>().size());
        for (const auto& child : object.children()) {
            count += DrawnParts(*child);
        }
        return count;
    }

    CarCatalogue catalogue;
    std::vector<std::string> errors;
};

// The shop shows a car's visual name through the localization table; the name itself stays the identifier.
TEST_F(ContentCarsTest, EveryCarHasADisplayNameInEveryLanguage) {
    const std::filesystem::path folder = std::filesystem::path(SNOWSWEEP_SOURCE_CONTENT) / "localization";
    for (const char* language : {"en.json", "zh.json"}) {
        std::ifstream in(folder / language);
        const nlohmann::json texts = nlohmann::json::parse(in);
        for (const CarUpgrade& car : catalogue.cars) {
            // Stops at a missing key, since operator[] on a const json may not be used with a key
            // that is absent.
            ASSERT_TRUE(texts.contains(car.visualName)) << language << " " << car.visualName;
            EXPECT_FALSE(texts[car.visualName].get<std::string>().empty()) << language << " " << car.visualName;
        }
    }
    const auto texts = nlohmann::json::parse(std::ifstream(folder / "en.json"));
    EXPECT_EQ(texts["PickUpTruck"], "Pickup Truck");
}

TEST_F(ContentCarsTest, TheShopHasCoinPagesAndAWeeklyPageOfPrizeCarsInOrder) {
    // The message is evaluated only on failure, so front() is not reached on an empty list.
    EXPECT_TRUE(errors.empty()) << errors.front();
    ASSERT_GE(catalogue.pages.size(), 3u);
    EXPECT_EQ(catalogue.pages[0].unlockType, UNLOCK_TYPE::Coins);
    EXPECT_EQ(catalogue.pages[1].unlockType, UNLOCK_TYPE::Coins);
    EXPECT_GE(catalogue.cars.size(), 12u);
    const std::vector<std::string> names = Names(catalogue);
    for (const char* quoted : {"Trueno", "Bean", "Farmer", "Beatle", "Hotdog", "Ambulance", "TrailerlessTruck",
                               "TowTruck", "Swat", "ConcreteMixer"}) {
        EXPECT_NE(std::find(names.begin(), names.end(), quoted), names.end()) << quoted;
    }
    EXPECT_EQ(names.front(), "Bean") << "the starting car of the default car_id";
    std::vector<int> prizeOrder;
    for (const CarUpgrade& car : catalogue.cars) {
        // The page can be used as an index because Read leaves out cars whose page does not exist.
        if (catalogue.pages[static_cast<std::size_t>(car.unlockPageID)].unlockType == UNLOCK_TYPE::Weekly) {
            prizeOrder.push_back(car.unlockRequirement);
        }
    }
    ASSERT_FALSE(prizeOrder.empty());
    std::sort(prizeOrder.begin(), prizeOrder.end());
    // Once sorted, position i must hold i + 1, which rules out gaps and duplicates: 1, 2, 2 fails
    // at i = 2, where 3 is expected.
    for (std::size_t i = 0; i < prizeOrder.size(); ++i) {
        EXPECT_EQ(prizeOrder[i], static_cast<int>(i) + 1) << "the daily reward hands them out 1, 2, 3, ...";
    }
    std::map<int, int> carsOnPage;
    for (const CarUpgrade& car : catalogue.cars) {
        ++carsOnPage[car.unlockPageID];
    }
    // The map gains an entry only for a page some car names, so equal sizes mean that no page is
    // empty.
    EXPECT_EQ(carsOnPage.size(), catalogue.pages.size()) << "no page without cars";
    for (const auto& [page, count] : carsOnPage) {
        EXPECT_LE(count, 9) << "the shop's grid shows at most nine cars a page; page " << page;
    }
}

TEST_F(ContentCarsTest, EveryTierIsACompleteCarThatDrivesAtLeastAsWellAsTheOneBefore) {
    for (const CarUpgrade& car : catalogue.cars) {
        SCOPED_TRACE(car.name);
        EXPECT_GE(car.carTiers.size(), 3u);
        EXPECT_LE(car.carTiers.size(), 5u);
        // The previous tier's values. Starting from zero lets the first tier pass the comparisons
        // as long as its values are not negative.
        float acceleration = 0.0f, turning = 0.0f, plough = 0.0f;
        for (const GameObject* tier : car.carTiers) {
            // Dereferenced unchecked because CarFile rejects a tier whose root has no Car
            // component.
            const Car& driving = *tier->GetComponent<Car>();
            const CarVisuals* visuals = tier->GetComponent<CarVisuals>();
            ASSERT_NE(visuals, nullptr);
            EXPECT_EQ(visuals->FrontWheels.size(), 2u);
            EXPECT_EQ(visuals->BackWheels.size(), 2u);
            EXPECT_FALSE(visuals->BreakableParts.empty());
            EXPECT_NE(tier->transform().Find("MagnetAttachPoint"), nullptr);
            const engine::Transform* front = tier->transform().Find("Plough");
            ASSERT_NE(front, nullptr);
            const float reach = front->gameObject().GetComponent<GrassDestroyer>()->sqrRadius;
            EXPECT_GE(driving.acceleration, acceleration);
            EXPECT_GE(driving.turnAcceleration, turning);
            EXPECT_GE(reach, plough);
            // A later tier has to gain in acceleration or plough reach; better turning alone does
            // not count. The first tier is exempt, having nothing before it.
            EXPECT_TRUE(driving.acceleration > acceleration || reach > plough || tier == car.carTiers.front())
                << "each tier drives a little better";
            acceleration = driving.acceleration;
            turning = driving.turnAcceleration;
            plough = reach;
            EXPECT_LE(DrawnParts(*tier), 40) << "a car costs one draw call per part";
        }
    }
}

}  // namespace
