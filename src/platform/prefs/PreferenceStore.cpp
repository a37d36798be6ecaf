/*
 * Serves reads from an in-memory map and passes changes on to a backend. Setters and deletes go
 * through Write, which changes the map at once and records the change as pending; Commit then
 * hands the pending set to Persist, immediately or when the outermost Transaction ends. A failed
 * save leaves the map as it is, while an exception leaving the outermost transaction restores it.
 * One process-wide store is reached through Prefs, after SetPrefs.
 */
#include "platform/prefs/PreferenceStore.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include "platform/log/Log.h"

namespace engine {
namespace {

std::unique_ptr<PreferenceStore>& Slot() {
    static std::unique_ptr<PreferenceStore> store;
    return store;
}

}  // namespace

std::int32_t PreferenceStore::GetInt(std::string_view key, std::int32_t defaultValue) const {
    using Limits = std::numeric_limits<std::int32_t>;
    // Clamping before the cast keeps the value from wrapping: a stored 3000000000 reads as
    // 2147483647.
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(GetInt64(key, defaultValue), Limits::min(), Limits::max()));
}

std::int64_t PreferenceStore::GetInt64(std::string_view key, std::int64_t defaultValue) const {
    auto found = values_.find(key);
    const auto* number = found != values_.end() ? std::get_if<std::int64_t>(&found->second) : nullptr;
    return number ? *number : defaultValue;
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view defaultValue) const {
    auto found = values_.find(key);
    const auto* text = found != values_.end() ? std::get_if<std::string>(&found->second) : nullptr;
    return text ? *text : std::string(defaultValue);
}

bool PreferenceStore::HasKey(std::string_view key) const { return values_.contains(key); }

bool PreferenceStore::SetInt(std::string_view key, std::int32_t value) { return SetInt64(key, value); }

bool PreferenceStore::SetInt64(std::string_view key, std::int64_t value) { return Write(key, PreferenceValue(value)); }

bool PreferenceStore::SetString(std::string_view key, std::string_view value) {
    return Write(key, PreferenceValue(std::string(value)));
}

bool PreferenceStore::DeleteKey(std::string_view key) { return Write(key, std::nullopt); }

bool PreferenceStore::Write(std::string_view key, std::optional<PreferenceValue> value) {
    std::optional<PreferenceValue> before;
    if (auto found = values_.find(key); found != values_.end()) {
        before = std::move(found->second);
        values_.erase(found);
    }
    if (value) {
        values_.emplace(std::string(key), *value);
    }
    // try_emplace keeps an existing record, so `before` stays the value from ahead of the first
    // write while `after` follows the last. A key going 1, 2, 3 in one transaction ends with
    // before 1 and after 3. Deleting an absent key is recorded too.
    auto [entry, added] = pending_.try_emplace(std::string(key), Pending{std::move(before), std::nullopt});
    entry->second.after = std::move(value);
    return depth_ > 0 || Commit();
}

bool PreferenceStore::Transaction(const std::function<void()>& writes) {
    ++depth_;
    try {
        writes();
    } catch (...) {
        // An inner transaction undoes nothing itself: if the outer `writes` catches its exception,
        // the inner changes stay pending and are committed with the rest.
        if (--depth_ == 0) {
            Abandon();
        }
        throw;
    }
    return --depth_ > 0 || Commit();
}

bool PreferenceStore::Commit() {
    std::vector<Change> changes;
    changes.reserve(pending_.size());
    for (auto& [key, pending] : pending_) {
        changes.push_back({key, std::move(pending.after)});
    }
    // Emptied before the outcome is known, so a failed save is not retried by the next commit.
    pending_.clear();
    return Saving() && (changes.empty() || Persist(changes));
}

// Only an exception out of a transaction gets here: its changes are taken back.
void PreferenceStore::Abandon() {
    for (auto& [key, pending] : pending_) {
        if (pending.before) {
            values_.insert_or_assign(key, std::move(*pending.before));
        } else {
            // No earlier value means the transaction created the key.
            values_.erase(key);
        }
    }
    pending_.clear();
}

std::vector<PreferenceEntry> PreferenceStore::Entries() const {
    std::vector<PreferenceEntry> entries;
    entries.reserve(values_.size());
    for (const auto& [key, value] : values_) {
        entries.push_back({key, value});
    }
    return entries;
}

nlohmann::json PreferenceStore::ToJson() const {
    auto object = nlohmann::json::object();
    for (const auto& [key, value] : values_) {
        std::visit([&, &name = key](const auto& stored) { object[name] = stored; }, value);
    }
    return object;
}

// Bypasses Write, so loaded values are not pending and are not sent back to Persist. A repeated
// key takes the later entry.
void PreferenceStore::Load(std::vector<PreferenceEntry> entries) {
    for (auto& entry : entries) {
        values_.insert_or_assign(std::move(entry.key), std::move(entry.value));
    }
}

// The first reason stands and later calls do nothing. `reason` must not be empty, since Saving
// tests just that text.
void PreferenceStore::StopSaving(std::string reason, std::string_view detail) {
    if (!Saving()) {
        return;
    }
    Log::Error("progress is not saved this run: " + reason + (detail.empty() ? "" : " (" + std::string(detail) + ")"));
    notSavingReason_ = std::move(reason);
}

PreferenceStore& Prefs() {
    auto& store = Slot();
    if (!store) {
        std::fputs("[error] the preference store was used before one was set (engine::SetPrefs)\n", stderr);
        std::abort();
    }
    return *store;
}

// Replacing the store destroys the previous one, so references obtained from Prefs before this
// call no longer hold.
void SetPrefs(std::unique_ptr<PreferenceStore> store) { Slot() = std::move(store); }

}  // namespace engine
