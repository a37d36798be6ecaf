/*
 * Exercises the conversion of records to JSON text and back, where each record lists its members
 * in a static Fields() tuple of key and member pointer. Write produces text, Read takes text and
 * FromJson takes a value that is already parsed; both readers return a result with a status, an
 * error, the record and a list of mistyped paths. Failure has two levels: input that is not a JSON
 * object fails the whole read, while a member of the wrong type leaves the read Ok and only adds
 * its path to the list. The local records cover the field types, and two persistence holders stand
 * for real data.
 */
#include "platform/records/JsonRecord.h"

#include <cstdint>
#include <limits>
#include <string>
#include <tuple>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "persistence/PremadeLevelsHolder.h"
#include "persistence/CarUnlockHolder.h"

namespace {

using engine::Field;
using engine::JsonRecord;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;

// Serves both as a single member and as a list item, so paths such as "inner" and "inners[1].id"
// can be told apart.
struct Inner {
    std::int32_t id = 0;
    std::string label;

    bool operator==(const Inner&) const = default;
    // The tuple order decides the key order in written text, and the string, not the member's
    // name, is the JSON key.
    static constexpr auto Fields() { return std::tuple{Field("id", &Inner::id), Field("label", &Inner::label)}; }
};

// Every supported field type; `level` has a constructor default that an absent key must keep.
struct Everything {
    std::int32_t count = 0;
    float ratio = 0;
    bool enabled = false;
    std::string name;
    std::int32_t level = 7;
    std::vector<std::int32_t> ints;
    std::vector<float> floats;
    std::vector<bool> switches;
    std::vector<std::string> names;
    Inner inner;
    std::vector<Inner> inners;

    // Compares every member, also one that is missing from Fields(). The round trip below
    // therefore fails for a forgotten entry, as long as the test gives that member a value other
    // than its default.
    bool operator==(const Everything&) const = default;
    static constexpr auto Fields() {
        return std::tuple{Field("count", &Everything::count),     Field("ratio", &Everything::ratio),
                          Field("enabled", &Everything::enabled), Field("name", &Everything::name),
                          Field("level", &Everything::level),     Field("ints", &Everything::ints),
                          Field("floats", &Everything::floats),   Field("switches", &Everything::switches),
                          Field("names", &Everything::names),     Field("inner", &Everything::inner),
                          Field("inners", &Everything::inners)};
    }
};

TEST(JsonRecordTest, WritesCompactObjectWithFieldsInDeclarationOrderAndSwitchesAsBooleans) {
    CarUnlockHolder holder{{{"Trueno", 2, 3, true, 1}, {"Beetle", 0, 4, false, 0}}};

    EXPECT_EQ(JsonRecord::Write(holder),
              R"({"unlocks":[{"name":"Trueno","tier":2,"maxTier":3,"selected":true,"selectedTier":1},)"
              R"({"name":"Beetle","tier":0,"maxTier":4,"selected":false,"selectedTier":0}]})");
}

TEST(JsonRecordTest, WritesFloatsInTheirShortestDecimalForm) {
    Everything record;
    // 0.1f widened to double is 0.10000000149011612, so the expected text holds only if the number
    // is formatted at float precision.
    record.ratio = 0.1f;
    record.floats = {0.015f, 17.0f, 0.001f};

    auto text = JsonRecord::Write(record);

    // The comma after 0.1 is part of the search, since without it a longer number such as
    // 0.10000000149 would match too.
    EXPECT_NE(text.find(R"("ratio":0.1,)"), std::string::npos) << text;
    EXPECT_NE(text.find(R"("floats":[0.015,17.0,0.001])"), std::string::npos) << text;
}

TEST(JsonRecordTest, EveryFieldTypeSurvivesAWriteAndRead) {
    // Each value has a purpose: the fractions are exact in binary, the name needs escaping and
    // holds a non-ASCII character, one list item is an empty string, and level is -9 so that a
    // lost key would show up as the default 7.
    Everything record{3, 0.25f, true, "snow \"plough\" ✓", -9, {1, -2, 3}, {0.5f, 1.75f}, {true, false, true},
                      {"a", ""}, {4, "inner"}, {{1, "x"}, {2, "y"}}};

    auto read = JsonRecord::Read<Everything>(JsonRecord::Write(record));

    ASSERT_TRUE(read.Ok()) << read.Error();
    EXPECT_EQ(read.Value(), record);
    EXPECT_THAT(read.MistypedFields(), IsEmpty());
}

TEST(JsonRecordTest, MalformedTextOrANonObjectIsAnErrorWithEmptyValues) {
    // A number past the double range is a different exception of the parser; it once escaped the reader.
    for (const char* text : {"", "{", "not json", R"({"count":1,})", "[1,2]", "5", "null", R"("text")",
                             R"({"count":1e999})"}) {
        SCOPED_TRACE(text);
        auto read = JsonRecord::Read<Everything>(text);

        EXPECT_FALSE(read.Ok());
        EXPECT_FALSE(read.Error().empty());
        // A failed read still hands out a usable record, equal to a default-constructed one, with
        // level at 7.
        EXPECT_EQ(read.Value(), Everything{});
    }
}

TEST(JsonRecordTest, AbsentFieldsKeepTheirConstructorValuesAndUnknownKeysAreIgnored) {
    // The inner object lacks its id, which shows that absent keys keep their defaults inside
    // nested records as well.
    auto read = JsonRecord::Read<Everything>(R"({"count":4,"unknown":[1,2],"inner":{"label":"only"}})");

    ASSERT_TRUE(read.Ok());
    Everything expected;
    expected.count = 4;
    expected.inner.label = "only";
    EXPECT_EQ(read.Value(), expected);
    EXPECT_EQ(read.Value().level, 7);
}

TEST(JsonRecordTest, FieldsOfTheWrongTypeKeepTheirValueAndAreReportedByPath) {
    // Nothing is coerced between kinds: "3" is no number, 1 is no boolean and 2.5 is no integer.
    // The key "names" is absent rather than mistyped, so it must not appear among the reported
    // paths.
    auto read = JsonRecord::Read<Everything>(
        R"({"count":"3","ratio":"x","enabled":1,"name":5,"level":2.5,"ints":[1,"two",3],)"
        R"("floats":{},"switches":[true,0],"inner":4,"inners":[{"id":1},{"id":"bad","label":"kept"}]})");

    ASSERT_TRUE(read.Ok()) << read.Error();
    const auto& value = read.Value();
    EXPECT_EQ(value.count, 0);
    EXPECT_EQ(value.ratio, 0.0f);
    EXPECT_FALSE(value.enabled);
    EXPECT_EQ(value.name, "");
    EXPECT_EQ(value.level, 7);
    EXPECT_THAT(value.ints, ElementsAre(1, 0, 3));  // a bad item keeps its place
    // An object in place of the array rejects the list as a whole, hence the path "floats" without
    // an index.
    EXPECT_THAT(value.floats, IsEmpty());
    EXPECT_THAT(value.switches, ElementsAre(true, false));
    EXPECT_EQ(value.inner, Inner{});
    // A bad member does not discard its item: the second one keeps id 0 and still takes its label.
    EXPECT_THAT(value.inners, ElementsAre(Inner{1, ""}, Inner{0, "kept"}));
    EXPECT_THAT(read.MistypedFields(), UnorderedElementsAre("count", "ratio", "enabled", "name", "level", "ints[1]",
                                                            "floats", "switches[1]", "inner", "inners[1].id"));
}

TEST(JsonRecordTest, NumbersConvertBetweenJsonAndFieldTypes) {
    using Limits = std::numeric_limits<std::int32_t>;
    struct Case {
        const char* text;
        std::int32_t count;
        float ratio;
    };
    // Numbers outside the field's range are clamped to the nearest limit: 10000000000 becomes
    // 2147483647. 18446744073709551615 is the largest unsigned 64-bit value and would turn into -1
    // if it passed through a signed type. 1e300 must end at the largest float, not at infinity.
    for (const auto& c : {Case{R"({"count":10000000000,"ratio":17})", Limits::max(), 17.0f},
                          Case{R"({"count":-10000000000,"ratio":-2})", Limits::min(), -2.0f},
                          Case{R"({"count":18446744073709551615,"ratio":1e300})", Limits::max(),
                               std::numeric_limits<float>::max()}}) {
        SCOPED_TRACE(c.text);
        auto read = JsonRecord::Read<Everything>(c.text);

        ASSERT_TRUE(read.Ok());
        EXPECT_EQ(read.Value().count, c.count);
        EXPECT_EQ(read.Value().ratio, c.ratio);
        // Clamping counts as a successful read, so no path is reported.
        EXPECT_THAT(read.MistypedFields(), IsEmpty());
    }
}

TEST(JsonRecordTest, ReadsAnAlreadyParsedValueWithTheSameFields) {
    auto value = nlohmann::json::parse(R"({"premades":[{"stageIds":[1,2]},{"stageIds":[3],"snowType":4}]})");

    auto read = JsonRecord::FromJson<PremadeLevelsHolder>(value);

    ASSERT_TRUE(read.Ok());
    const auto& premades = read.Value().premades;
    ASSERT_EQ(premades.size(), 2u);
    EXPECT_THAT(premades[0].stageIds, ElementsAre(1, 2));
    EXPECT_EQ(premades[0].snowType, 0);
    EXPECT_THAT(premades[1].stageIds, ElementsAre(3));
    EXPECT_EQ(premades[1].snowType, 4);
    // The rule that the top level must be an object holds for parsed values as it does for text.
    EXPECT_FALSE(JsonRecord::FromJson<PremadeLevelsHolder>(nlohmann::json::array()).Ok());
}

}  // namespace
