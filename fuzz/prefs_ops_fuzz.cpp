// The SQLite preference store against the in-memory one as the model: the same writes, typed reads
// and deletions, with any keys and texts (the empty key, NUL bytes, text that is not UTF-8), must give
// the same answers; everything written must still be there after reopening the file; and the game's
// own loads and updates must cope with whatever integers and texts ended up stored.
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>

#include <fuzzer/FuzzedDataProvider.h>

#include "persistence/PersistentData.h"
#include "platform/prefs/MemoryPreferenceStore.h"
#include "platform/prefs/SqlitePreferenceStore.h"
#include "support/FuzzCheck.h"
#include "support/FuzzSetup.h"
#include "support/StoredValues.h"

namespace {

// Keys the game uses, so inputs reach them without spelling them out.
constexpr std::string_view kGameKeys[] = {
    PersistentData::DATA_FIRST_LAUNCH, PersistentData::DATA_MUSIC, PersistentData::DATA_LEVEL_NUMBER,
    PersistentData::DATA_CURRENCY, PersistentData::DATA_LEVEL_DATA_STORE, PersistentData::DATA_LOSSES_THIS_STAGE,
    PersistentData::DATA_LOSSES_LAST_STAGE, PersistentData::DATA_COINS_LAST_WATCH,
    PersistentData::DATA_COINS_MULTIPLIER, PersistentData::DATA_SPECIAL_STAGE_COUNTER,
    PersistentData::DATA_SPECIAL_STAGE_LIVES, PersistentData::DATA_SPECIAL_LEVEL_NUMBER,
    PersistentData::DATA_LAST_LEVEL_DIFFICULTY, PersistentData::DATA_UPGRADE_LEVEL, PersistentData::DATA_UNLOCKS,
    PersistentData::DATA_DAILY_REWARD,
};

enum class Op { SetInt, SetString, GetInt, GetString, HasKey, DeleteKey, kMaxValue = DeleteKey };

std::string NextKey(FuzzedDataProvider& in) {
    const auto pick = in.ConsumeIntegral<std::uint8_t>();
    if (pick < std::size(kGameKeys)) {
        return std::string(kGameKeys[pick]);
    }
    return in.ConsumeRandomLengthString(64);
}

void Apply(FuzzedDataProvider& in, engine::PreferenceStore& store, engine::PreferenceStore& model) {
    const auto op = in.ConsumeEnum<Op>();
    const std::string key = NextKey(in);
    const std::string where = " for key \"" + key + "\"";
    switch (op) {
        case Op::SetInt: {
            const auto value = in.ConsumeIntegral<std::int32_t>();
            FuzzCheck(store.SetInt(key, value) && model.SetInt(key, value), "SetInt succeeds" + where);
            break;
        }
        case Op::SetString: {
            const std::string value = in.ConsumeRandomLengthString(256);
            FuzzCheck(store.SetString(key, value) && model.SetString(key, value), "SetString succeeds" + where);
            break;
        }
        case Op::GetInt: {
            const auto fallback = in.ConsumeIntegral<std::int32_t>();
            FuzzCheck(store.GetInt(key, fallback) == model.GetInt(key, fallback), "GetInt agrees" + where);
            break;
        }
        case Op::GetString: {
            const std::string fallback = in.ConsumeRandomLengthString(16);
            FuzzCheck(store.GetString(key, fallback) == model.GetString(key, fallback), "GetString agrees" + where);
            break;
        }
        case Op::HasKey:
            FuzzCheck(store.HasKey(key) == model.HasKey(key), "HasKey agrees" + where);
            break;
        case Op::DeleteKey:
            FuzzCheck(store.DeleteKey(key) && model.DeleteKey(key), "DeleteKey succeeds" + where);
            break;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzSetup::Prepare();
    FuzzedDataProvider in(data, size);
    const auto file = FuzzSetup::ScratchDir() / engine::SqlitePreferenceStore::kFileName;
    auto model = std::make_unique<engine::MemoryPreferenceStore>();
    {
        engine::SqlitePreferenceStore store(file);
        FuzzCheck(store.Saving(), "a fresh store file opens");
        while (in.remaining_bytes() > 0) {
            Apply(in, store, *model);
        }
        FuzzCheck(store.Entries() == model->Entries(), "the stored entries agree");
    }
    auto reopened = std::make_unique<engine::SqlitePreferenceStore>(file);
    FuzzCheck(reopened->Entries() == model->Entries(), "every write is still there after reopening");
    engine::SetPrefs(std::move(reopened));
    StoredValues::LoadAll();
    StoredValues::UpdateAll();
    engine::SetPrefs(std::move(model));
    FuzzSetup::ClearScratch();
    return 0;
}
