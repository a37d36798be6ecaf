/*
 * Follows single coins frame by frame, from the moment they appear until the counter has taken
 * them. It covers a field coin's hop, fall and flight, a flight towards a counter that keeps
 * moving, and payment when there is no camera. Throughout, balance() is what has been stored and
 * shown() is what has arrived.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "pickups/PickupRig.h"
#include "platform/random/Random.h"

namespace {

class CoinFlight : public PickupRig {
protected:
    Coin& OnlyCoin() {
        auto all = Coins();
        EXPECT_EQ(all.size(), 1u);
        return *all.front();
    }
};

TEST_F(CoinFlight, AFieldCoinHopsLandsWhereItStartedAndThenFliesToTheCounter) {
    engine::Random::Seed(21);
    Build(1);
    const glm::vec3 start(3.0f, 0.0f, 1.0f);
    coins().SpawnCoin(start);
    Coin& coin = OnlyCoin();
    float highest = 0.0f;
    int frames = 0;
    // Stops on the first frame in which flying is set, so the position read afterwards is still
    // the landing place.
    for (; !coin.flying && frames < 1000; ++frames) {
        Steps(1);
        highest = std::max(highest, coin.transform().position().y);
    }
    ASSERT_TRUE(coin.flying);
    EXPECT_GE(highest, coin.height * 0.99f) << "the hop rises by at least the base height";
    EXPECT_NEAR(coin.transform().position().y, start.y, 1e-3f) << "the fall ends on the ground";
    const glm::vec3 landed = coin.transform().position();
    EXPECT_LE(std::abs(landed.x - start.x), coin.maxDistance * (1.0f + coin.maxDistDurationMultiplier) + 1e-3f);
    EXPECT_EQ(coin.savedShadowPosition, glm::vec3(landed.x, Coin::SHADOW_HEIGHT, landed.z));
    EXPECT_EQ(balance(), 1) << "stored when it popped out";
    EXPECT_EQ(shown(), 0) << "the counter waits for it";

    // The coin has been flying for 30 frames by now, so a shadow carried along with it would have
    // left the saved position.
    Steps(30);
    EXPECT_LT(glm::length(coin.shadow->transform().position() - coin.savedShadowPosition), 1e-5f)
        << "the shadow stays on the ground";
    RunSeconds(10.0f);
    EXPECT_TRUE(Coins().empty());
    EXPECT_EQ(shown(), 1);
}

// The counter's corner moves with the camera; a coin flying to where it was would never get there.
TEST_F(CoinFlight, ChaseACounterThatMovesWithTheCamera) {
    Build(1);
    // A limit of one coin puts the whole 5 on a single coin, so the counter goes from 0 straight
    // to 5 when it lands.
    coins().SpawnUICoins(5, 1);
    engine::Transform& rig = engine::Camera::main()->transform().parent()->gameObject().transform();
    int frames = 0;
    for (; shown() == 0 && frames < 1000; ++frames) {
        // Moving the camera's parent before every step gives the coin a new target each frame.
        rig.SetPosition(rig.position() + glm::vec3(0.05f, 0.0f, 0.0f));
        Steps(1);
    }
    EXPECT_EQ(shown(), 5);
    EXPECT_GT(frames, 30) << "the pop-in and a flight came first";
}

TEST_F(CoinFlight, WithoutACameraTheyArePaidRatherThanLost) {
    Build(1);
    scene().Destroy(engine::Camera::main()->gameObject());
    Steps(1);
    coins().SpawnUICoins(3, 100);
    RunSeconds(2.0f);
    EXPECT_EQ(balance(), 3);
    EXPECT_EQ(shown(), 3);
}

}  // namespace
