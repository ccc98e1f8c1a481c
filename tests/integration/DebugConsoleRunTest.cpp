// The developer console in the running game, over three runs on one data folder: unlocked
// from the menu's hotspot with the development phrase, shown again after a restart (on a
// wide phone's screen) until "close", and hidden in the run after that. Read from the
// screenshots, the scene dumps and the stored state.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/platform/Crypto.h"
#include "engine/platform/FileSystem.h"
#include "engine/render/Texture.h"
#include "integration/HeadlessRun.h"
#include "integration/ScreenPixels.h"
#include "src/publisher/console/DebugConsole.h"
#include "src/publisher/storage/SavedData.h"

namespace {

using testing_support::ScreenBox;

class DebugConsoleRunTest : public testing_support::HeadlessRun {
protected:
    std::shared_ptr<engine::Texture> Shot(const std::string& name) const {
        return engine::Texture::LoadPNG(root + "/" + name);
    }
    // Pixels in the box within `tolerance` of the colour on every channel.
    static int Pixels(const engine::Texture& t, ScreenBox box, engine::Color32 c, int tolerance) {
        int n = 0;
        for (int y = box.y0; y < box.y1; ++y)
            for (int x = box.x0; x < box.x1; ++x) {
                const engine::Color32 p = testing_support::ScreenPixel(t, x, y);
                n += std::abs(p.r - c.r) <= tolerance && std::abs(p.g - c.g) <= tolerance &&
                     std::abs(p.b - c.b) <= tolerance;
            }
        return n;
    }
    // The share of the screen's top strip (where the console's header lies) in the card's colour.
    static double HeaderShare(const engine::Texture& t) {
        const int h = t.height() * 11 / 100;
        const ScreenBox strip{0, t.height() * 3 / 100, t.width(), h};
        return static_cast<double>(Pixels(t, strip, kCard, 4)) / ((strip.x1 - strip.x0) * (strip.y1 - strip.y0));
    }
    // Whether the dump holds an active node of that name below the console, and all above it active.
    bool ActiveInDump(const std::string& dumpFile, const std::string& name) const {
        const nlohmann::json dump = nlohmann::json::parse(ReadFile(dumpFile));
        std::function<bool(const nlohmann::json&, bool)> walk = [&](const nlohmann::json& n, bool under) {
            if (!n["active"].get<bool>()) return false;
            under = under || n["name"] == hairsalon::DebugConsole::TEMPLATE;
            if (under && n["name"] == name) return true;
            for (const auto& c : n["children"])
                if (walk(c, under)) return true;
            return false;
        };
        for (const auto& scene : dump["scenes"])
            for (const auto& r : scene["roots"])
                if (walk(r, false)) return true;
        return false;
    }
    std::string Stored() const {
        for (const auto& p :
             hairsalon::SavedData::ParseText(engine::FileSystem::ReadText(root + "/data/saved_data.json")).pairs)
            if (p.k == hairsalon::DebugConsole::KEY_SAVED_STATE) return p.v;
        return "";
    }
    static constexpr engine::Color32 kCard{255, 252, 246, 255};
    static constexpr engine::Color32 kWhite{255, 255, 255, 255};  // the unlock field's face
};

}  // namespace

TEST_F(DebugConsoleRunTest, UnlockedStaysShownAfterARestartUntilClose) {
    if (engine::Crypto::Sha512Hex("hairsalon-dev") != hairsalon::DebugConsole::KEY)
        GTEST_SKIP() << "this build names its own console key";
    ASSERT_EQ(Run("", "console_unlock.txt", "unlock"), 0) << ReadFile("unlock.log");
    auto menu = Shot("console_1_menu.png"), field = Shot("console_2_field.png"), shown = Shot("console_3_shown.png"),
         logs = Shot("console_4_logs.png");
    ASSERT_TRUE(menu && field && shown && logs);
    EXPECT_LT(HeaderShare(*menu), 0.01);
    // Seven presses: the unlock field in the top right corner, the console still hidden.
    const ScreenBox face{900, 28, 1240, 60};
    const int faceArea = (face.x1 - face.x0) * (face.y1 - face.y0);
    EXPECT_LT(Pixels(*menu, face, kWhite, 4), faceArea / 100);
    EXPECT_GT(Pixels(*field, face, kWhite, 4), faceArea * 8 / 10);
    EXPECT_LT(HeaderShare(*field), 0.01);
    // The phrase: the header across the top, the console in the dump and stored.
    EXPECT_GT(HeaderShare(*shown), 0.4);
    EXPECT_TRUE(ActiveInDump("console_3_shown.json", "Console"));
    EXPECT_TRUE(ActiveInDump("console_3_shown.json", "ConsoleUnlockField"));
    // The logs page: a card under the navigation holding the game's log lines.
    const ScreenBox page{40, 230, 1240, 690};
    EXPECT_GT(Pixels(*logs, page, kCard, 4), (page.x1 - page.x0) * (page.y1 - page.y0) / 3);
    EXPECT_LT(Pixels(*shown, page, kCard, 4), (page.x1 - page.x0) * (page.y1 - page.y0) / 10);
    EXPECT_EQ(Stored(), "1");
    EXPECT_EQ(ReadFile("unlock.log").find("hairsalon-dev"), std::string::npos) << "the phrase is never logged";

    // Restarted on a 2340 x 1080 phone: shown at start, the field waiting for "close".
    ASSERT_EQ(Run("--size 2340x1080", "console_close.txt", "close"), 0) << ReadFile("close.log");
    auto restored = Shot("console_5_restored.png"), closed = Shot("console_6_closed.png");
    ASSERT_TRUE(restored && closed);
    EXPECT_EQ(restored->width(), 2340);
    EXPECT_GT(HeaderShare(*restored), 0.4);
    EXPECT_TRUE(ActiveInDump("console_5_restored.json", "ConsoleUnlockField"));
    EXPECT_LT(HeaderShare(*closed), 0.01);
    EXPECT_EQ(Stored(), "0");

    // And hidden in the run after that.
    ASSERT_EQ(Run("", "console_hidden.txt", "hidden"), 0) << ReadFile("hidden.log");
    auto hidden = Shot("console_7_hidden.png");
    ASSERT_TRUE(hidden);
    EXPECT_LT(HeaderShare(*hidden), 0.01);
    EXPECT_FALSE(ActiveInDump("console_7_hidden.json", "Console"));
    EXPECT_FALSE(ActiveInDump("console_7_hidden.json", "ConsoleUnlockField"));
    EXPECT_LT(testing_support::ChangedShare(*menu, *hidden, {0, 0, menu->width(), menu->height()}), 0.01);
}
