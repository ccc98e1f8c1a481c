// A refill for an ad, end to end in the salon with the test network: the colour supply is
// empty, the refill panel's ad button puts the placeholder ad up over the whole screen, and
// the saved player record holds a full supply only when the ad was watched to its end.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/platform/FileSystem.h"
#include "engine/render/Texture.h"
#include "integration/HeadlessRun.h"
#include "src/records/Record.h"
#include "src/salon/player/Player.h"
#include "src/salon/state/StringEnvelope.h"

namespace {

// The placeholder's backdrop (a deep blue, 38, 48, 97).
bool IsPlaceholder(const uint8_t* p) {
    return std::abs(p[0] - 38) < 6 && std::abs(p[1] - 48) < 6 && std::abs(p[2] - 97) < 6;
}

class AdRefillTest : public testing_support::HeadlessRun {
protected:
    // A returning player whose colour spray has run dry.
    void EmptyColourSupply() {
        hairsalon::Player player = hairsalon::Player::NewPlayer();
        player.coloringConsumableLeft = 0;
        engine::FileSystem::CreateDirectory(root + "/data/Data/Player");
        engine::FileSystem::WriteText(DataFile("Player", "player_data"),
                                      hairsalon::StringEnvelope::Encode(hairsalon::ToJsonText(player)));
    }
    // Share of the screenshot covered by the placeholder.
    double Covered(const std::string& png) const {
        auto tex = engine::Texture::LoadPNG(root + "/" + png);
        if (!tex) {
            ADD_FAILURE() << "no screenshot " << png;
            return 0;
        }
        int n = 0;
        const int total = tex->width() * tex->height();
        for (int i = 0; i < total; ++i) n += IsPlaceholder(&tex->pixels()[static_cast<size_t>(i) * 4]) ? 1 : 0;
        return static_cast<double>(n) / total;
    }
};

TEST_F(AdRefillTest, AWatchedAdFillsTheColourSupplyAndOneClosedEarlyNothing) {
    struct Case {
        const char* script;
        float supply;
    };
    for (const Case& c : {Case{"salon_ad_refill.txt", 1.0f}, Case{"salon_ad_closed_early.txt", 0.0f}}) {
        SCOPED_TRACE(c.script);
        TearDown();
        SetUp();
        EmptyColourSupply();
        ASSERT_EQ(Run("--scene HairstylingScene --ads test", c.script, "refill"), 0) << "see " << root << "/refill.log";
        EXPECT_LT(Covered("refill_panel.png"), 0.01);
        EXPECT_GT(Covered("ad_placeholder.png"), 0.7) << "no placeholder ad on the screen";
        EXPECT_LT(Covered("after_ad.png"), 0.01);
        const hairsalon::Player player = Saved<hairsalon::Player>("Player", "player_data");
        EXPECT_EQ(player.coloringConsumableLeft, c.supply);
    }
}

// The default is what a release build here does: no ad network, so the ad button pays nothing.
TEST_F(AdRefillTest, WithoutAdsTheAdButtonRefillsNothing) {
    EmptyColourSupply();
    ASSERT_NE(Run("--scene HairstylingScene", "salon_ad_refill.txt", "refill"), 0)
        << "the script found a CloseCompleted button";
    EXPECT_LT(Covered("ad_placeholder.png"), 0.01);
    EXPECT_EQ(Saved<hairsalon::Player>("Player", "player_data").coloringConsumableLeft, 0.0f);
}
}  // namespace
