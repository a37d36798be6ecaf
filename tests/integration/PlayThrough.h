#pragma once
#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/prefs/SqlitePreferenceStore.h"
#include "support/GameProcess.h"
#include "support/ScratchFolder.h"

// The game under the driver, played through levels with the development keys and the UI clicked by
// path: enough to go from level to level, win screen to main menu, and into challenges.
class PlayThrough : public ::testing::Test {
protected:
    using Prefs = std::map<std::string, nlohmann::json>;

    // Starts on a save holding `prefs` (sound on), with rewarded videos answered as `rewarded`.
    void Start(const Prefs& prefs, const std::string& rewarded = "unavailable", const nlohmann::json& remote = {}) {
        game.reset();  // one game per data folder: the one before goes first, or the store could not be written
        {
            engine::SqlitePreferenceStore store(data.Path() / engine::SqlitePreferenceStore::kFileName);
            ASSERT_TRUE(store.Saving()) << store.NotSavingReason();
            store.SetInt("SOUND", 1);
            for (const auto& [key, value] : prefs) {
                if (value.is_string()) {
                    store.SetString(key, value.get<std::string>());
                } else {
                    store.SetInt(key, value.get<int>());
                }
            }
        }
        // The daily reward would put its popup over the main menu at start.
        nlohmann::json values = {{"daily_reward_enabled", 0}};
        if (remote.is_object()) {
            values.update(remote);
        }
        data.Write("remote.json", values.dump());
        game = std::make_unique<testing_support::GameProcess>(
            data.Path(), std::vector<std::string>{"--remote-config", (data.Path() / "remote.json").string()});
        game->Send({{"cmd", "ads"}, {"rewarded", rewarded}});
        Seconds(2.0);
        ASSERT_EQ(game->State({"scene"})["scene"], "SampleScene");
    }

    void Seconds(double s) { game->Send({{"cmd", "seconds"}, {"s", s}}); }
    nlohmann::json State() { return game->State(); }
    nlohmann::json Ui() { return game->State({"ui"})["ui"]; }
    std::string Screen() { return Ui()["screen"]; }
    nlohmann::json StoredPrefs() { return game->State({"prefs"})["prefs"]; }
    std::int64_t Stored(const std::string& key, std::int64_t otherwise = 0) { return StoredPrefs().value(key, otherwise); }

    void Press(const char* key) {
        game->Send({{"cmd", "key"}, {"key", key}, {"state", "down"}});
        game->Frames(1);
        game->Send({{"cmd", "key"}, {"key", key}, {"state", "up"}});
        game->Frames(1);
    }

    // Clears stage after stage (skipping the transitions) until the win screen comes; the answer is
    // left at the moment it came, to a twentieth of a second.
    bool ClearLevel() {
        for (int stage = 0; stage < 12; ++stage) {
            Press("D");
            for (int i = 0; i < 30; ++i) {
                Seconds(0.05);
                if (Screen() == "gameWinMenu") {
                    return true;
                }
            }
        }
        return false;
    }

    nlohmann::json Click(const std::string& path) { return game->Send({{"cmd", "click"}, {"path", path}}); }

    // Clicks `path` once it can be clicked, waiting up to `limit` seconds; false when it never could.
    bool ClickWhenReady(const std::string& path, double limit = 6.0) {
        for (double t = 0.0; t <= limit; t += 0.1) {
            if (Click(path)["ok"] == true) {
                return true;
            }
            Seconds(0.1);
        }
        return false;
    }

    bool Clickable(const std::string& end) {
        const nlohmann::json clickable = Ui()["clickable"];
        return std::any_of(clickable.begin(), clickable.end(), [&](const nlohmann::json& path) {
            const std::string p = path;
            return p.size() >= end.size() && p.compare(p.size() - end.size(), end.size(), end) == 0;
        });
    }

    bool HasLabel(const std::string& text) {
        const nlohmann::json labels = Ui()["labels"];
        return std::any_of(labels.begin(), labels.end(), [&](const nlohmann::json& l) { return l["text"] == text; });
    }

    int Adverts(const std::string& placement) {
        const nlohmann::json adverts = game->State({"ads"})["ads"]["adverts"];
        return static_cast<int>(std::count_if(adverts.begin(), adverts.end(),
                                              [&](const nlohmann::json& a) { return a.value("placement", "") == placement; }));
    }

    ScratchFolder data;
    std::unique_ptr<testing_support::GameProcess> game;
};
