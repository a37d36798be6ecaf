#pragma once
#include <cstdint>
#include <memory>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/ads/AdService.h"
#include "platform/prefs/MemoryPreferenceStore.h"
#include "platform/time/Clock.h"
#include "platform/time/Time.h"
#include "support/FakeAdService.h"

// A fresh in-memory preference store, a fake ad service with an empty remote configuration,
// and a device clock that stands still at kStart unless a test moves it.
class GameDataTest : public ::testing::Test {
protected:
    static constexpr std::int64_t kStart = 1'700'000'000;

    void SetUp() override {
        engine::SetPrefs(std::make_unique<engine::MemoryPreferenceStore>());
        ads_ = &FakeAdService::Install();
        engine::Time::Reset();
        engine::Clock::Reset();
        engine::Clock::UseSimulated(kStart);
    }

    void TearDown() override {
        engine::Clock::Reset();
        engine::Time::Reset();
        engine::SetAds(nullptr);
        engine::SetPrefs(nullptr);
    }

    void SetRemote(const nlohmann::json& values) { ads_->SetConfigurationValues(values); }
    FakeAdService& Ads() { return *ads_; }

private:
    FakeAdService* ads_ = nullptr;
};
