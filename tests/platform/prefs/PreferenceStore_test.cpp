/*
 * Holds the in-memory and the SQLite preference stores to one common contract, then checks the
 * process-wide accessor. A maker type builds each kind of store, and the typed suite runs the same
 * test bodies on both, so a difference in behaviour shows up as a failure for one type. Every test
 * gets a fresh fixture and with it a new store. The accessor tests share global state and clear it
 * with SetPrefs(nullptr).
 */
#include "platform/prefs/PreferenceStore.h"

#include <memory>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/ScratchFolder.h"
#include "platform/prefs/MemoryPreferenceStore.h"
#include "platform/prefs/SqlitePreferenceStore.h"

namespace {

using engine::PreferenceEntry;
using engine::PreferenceStore;
using ::testing::ElementsAre;

struct MemoryStoreMaker {
    std::unique_ptr<PreferenceStore> Make() { return std::make_unique<engine::MemoryPreferenceStore>(); }
};

// Owns the folder that holds the database file, so the maker has to live as long as the store it
// made.
struct SqliteStoreMaker {
    ScratchFolder folder;
    std::unique_ptr<PreferenceStore> Make() {
        return std::make_unique<engine::SqlitePreferenceStore>(folder.Path() / engine::SqlitePreferenceStore::kFileName);
    }
};

// The behaviour every store shares.
template <typename Maker>
class PreferenceStoreContractTest : public ::testing::Test {
protected:
    // Declared before the store on purpose: members are built in order, and the store's
    // initializer calls the maker. Destruction runs in reverse, so the store is gone before the
    // maker and its folder.
    Maker maker;
    std::unique_ptr<PreferenceStore> store = maker.Make();
};

using StoreMakers = ::testing::Types<MemoryStoreMaker, SqliteStoreMaker>;
TYPED_TEST_SUITE(PreferenceStoreContractTest, StoreMakers);

TYPED_TEST(PreferenceStoreContractTest, MissingKeysReadAsTheDefault) {
    auto& store = *this->store;

    EXPECT_EQ(store.GetInt("LEVEL_NUMBER", 3), 3);
    EXPECT_EQ(store.GetString("LEVEL_DATA_STORE", "none"), "none");
    EXPECT_EQ(store.GetString("LEVEL_DATA_STORE"), "");
    EXPECT_FALSE(store.HasKey("LEVEL_NUMBER"));
}

TYPED_TEST(PreferenceStoreContractTest, IntegersAndTextsAreDistinctTypes) {
    auto& store = *this->store;
    ASSERT_TRUE(store.SetInt("number", 42));
    ASSERT_TRUE(store.SetString("text", "42"));

    EXPECT_EQ(store.GetInt("number", -1), 42);
    // A value read as the wrong type gives the caller's default and is never converted, even where
    // the text looks like a number.
    EXPECT_EQ(store.GetString("number", "default"), "default");
    EXPECT_EQ(store.GetString("text", "default"), "42");
    EXPECT_EQ(store.GetInt("text", -1), -1);

    // Writing replaces both the value and its type, so the key no longer reads as an integer.
    ASSERT_TRUE(store.SetString("number", "now text"));
    EXPECT_EQ(store.GetInt("number", -1), -1);
    EXPECT_EQ(store.GetString("number"), "now text");
}

TYPED_TEST(PreferenceStoreContractTest, TheEmptyKeyIsAnOrdinaryKey) {
    auto& store = *this->store;
    ASSERT_TRUE(store.SetString("", "collection"));

    EXPECT_TRUE(store.HasKey(""));
    EXPECT_EQ(store.GetString(std::string_view{}), "collection");  // a null view is the same key
    EXPECT_FALSE(store.HasKey(" "));
    ASSERT_TRUE(store.DeleteKey(std::string_view{}));
    EXPECT_FALSE(store.HasKey(""));
}

TYPED_TEST(PreferenceStoreContractTest, KeysAndTextsAreStoredByteForByte) {
    auto& store = *this->store;
    const std::string hostile = "x'); DROP TABLE prefs; --";
    // The explicit length of 6 keeps the zero byte in the middle; without it the string would end
    // after the first letter.
    const std::string binary("a\0b\xff\"\\", 6);
    const std::string large(1 << 20, 'q');
    ASSERT_TRUE(store.SetString(hostile, hostile));
    ASSERT_TRUE(store.SetString(binary, binary));
    ASSERT_TRUE(store.SetString("関卡 ✓", large));

    EXPECT_EQ(store.GetString(hostile), hostile);
    EXPECT_EQ(store.GetString(binary), binary);
    // Would be true if a key were cut off at its zero byte.
    EXPECT_FALSE(store.HasKey("a"));
    EXPECT_EQ(store.GetString("関卡 ✓"), large);
}

TYPED_TEST(PreferenceStoreContractTest, IntegersKeepTheirFullRange) {
    auto& store = *this->store;
    // The default of 7 used below is none of these values, so a failed read cannot pass for a
    // stored one.
    for (std::int32_t value : {0, -1, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()}) {
        ASSERT_TRUE(store.SetInt("value", value));
        EXPECT_EQ(store.GetInt("value", 7), value);
    }
}

TYPED_TEST(PreferenceStoreContractTest, DeletingRemovesOnlyThatKeyAndAMissingKeyIsFine) {
    auto& store = *this->store;
    store.SetInt("a", 1);
    store.SetInt("b", 2);

    EXPECT_TRUE(store.DeleteKey("a"));
    // Success means that the key is absent afterwards, not that something was removed.
    EXPECT_TRUE(store.DeleteKey("never stored"));

    EXPECT_FALSE(store.HasKey("a"));
    EXPECT_EQ(store.GetInt("b", 0), 2);
}

TYPED_TEST(PreferenceStoreContractTest, EntriesListEveryKeyInByteOrderWithItsValue) {
    auto& store = *this->store;
    store.SetString("b", "text");
    store.SetInt("a", 5);
    store.SetString("", "{}");
    // Written out of order to show that the listing sorts. The first byte, 0xc3, is above the 0x62
    // of "b" when bytes compare as unsigned; as signed values it would come first.
    store.SetInt("\xc3\xa9", 1);  // above ASCII: sorts after "b"

    EXPECT_THAT(store.Entries(), ElementsAre(PreferenceEntry{"", std::string("{}")}, PreferenceEntry{"a", 5},
                                             PreferenceEntry{"b", std::string("text")}, PreferenceEntry{"\xc3\xa9", 1}));
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    EXPECT_EQ(store.ToJson(), (nlohmann::json{{"", "{}"}, {"a", 5}, {"b", "text"}, {"\xc3\xa9", 1}}));
}

TEST(PrefsAccessorTest, UsingTheStoreBeforeOneIsSetAborts) {
    engine::SetPrefs(nullptr);
    EXPECT_DEATH(engine::Prefs(), "preference store was used before one was set");
}

TEST(PrefsAccessorTest, ReturnsTheStoreThatWasSet) {
    auto store = std::make_unique<engine::MemoryPreferenceStore>();
    // Taken before the move, which leaves the local pointer null.
    auto* expected = store.get();
    engine::SetPrefs(std::move(store));

    EXPECT_EQ(&engine::Prefs(), expected);
    // Destroys the store so that later tests do not inherit it.
    engine::SetPrefs(nullptr);
}

}  // namespace
