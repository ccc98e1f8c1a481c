// The grown-ups' screens in the running game, read from its screenshots: the privacy policy
// from the stand-in server, the parental gate in front of the browser, and the retry popup
// when the policy's address does not answer.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/render/Texture.h"
#include "integration/HeadlessRun.h"
#include "integration/ScreenPixels.h"

namespace {

using testing_support::ScreenBox;

class PrivacyScreensRunTest : public testing_support::HeadlessRun {
protected:

    // The game with `script` against a server that is up (or a closed port). Exit code; game.log.
    int RunWith(const std::string& script, bool up) const {
        const std::string sh =
            "cd '" + root + "' || exit 90\n" +
            (up ? StartServerLines() : "port=1\n") +
            "'" + kBinary + "' --headless --script '" + kScripts + script + "' --data-dir data --prefs-dir prefs "
            "--publisher-server http://127.0.0.1:$port/ > game.log 2>&1; code=$?\n" +
            (up ? "kill $server; wait $server 2>/dev/null\n" : "") + "exit $code\n";
        std::ofstream(root + "/run.sh") << sh;
        int status = std::system(("bash '" + root + "/run.sh' 2>'" + root + "/run.err'").c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    std::shared_ptr<engine::Texture> Shot(const std::string& name) const {
        return engine::Texture::LoadPNG(root + "/" + name);
    }
    // Pixels in the box within `tolerance` of the colour on every channel.
    static int Pixels(const engine::Texture& t, ScreenBox box, engine::Color32 c, int tolerance = 20) {
        int n = 0;
        for (int y = box.y0; y < box.y1; ++y)
            for (int x = box.x0; x < box.x1; ++x) {
                const engine::Color32 p = testing_support::ScreenPixel(t, x, y);
                n += std::abs(p.r - c.r) <= tolerance && std::abs(p.g - c.g) <= tolerance && std::abs(p.b - c.b) <= tolerance;
            }
        return n;
    }
    static constexpr engine::Color32 kCard{255, 252, 246, 255};
    static constexpr engine::Color32 kInk{92, 60, 110, 255};
    static constexpr engine::Color32 kKey{178, 140, 240, 255};
    // At 1280 x 720: the panel's text area, the gate's question and its keypad.
    static constexpr ScreenBox kPolicyText{190, 140, 1090, 400};
    static constexpr ScreenBox kGateQuestion{420, 135, 860, 205};
    static constexpr ScreenBox kKeypad{357, 370, 922, 570};
    // The menu above its stage's customers (the tallest ears reach about 260 px), and between them.
    static constexpr ScreenBox kAboveStage{0, 0, 1280, 230};
    static constexpr ScreenBox kBetweenCustomers{420, 230, 860, 720};
};

}  // namespace

TEST_F(PrivacyScreensRunTest, ThePolicyShowsInTheGameAndTheBrowserWaitsBehindTheGate) {
    if (!std::filesystem::exists(kServer)) GTEST_SKIP() << "publisher-server is not built";
    ASSERT_EQ(RunWith("privacy_screens.txt", true), 0) << ReadFile("game.log");
    auto menu = Shot("privacy_1_menu.png"), panel = Shot("privacy_2_panel.png"), gate = Shot("privacy_3_gate.png"),
         closed = Shot("privacy_4_closed.png");
    ASSERT_TRUE(menu && panel && gate && closed);
    // The panel: a light card over the text area with lines of dark text on it.
    const int area = (kPolicyText.x1 - kPolicyText.x0) * (kPolicyText.y1 - kPolicyText.y0);
    EXPECT_GT(Pixels(*panel, kPolicyText, kCard), area / 2);
    EXPECT_GT(Pixels(*panel, kPolicyText, kInk, 40), area / 50);
    EXPECT_LT(Pixels(*menu, kPolicyText, kInk, 40), area / 200);
    // The gate: its question in words over a keypad of ten keys.
    EXPECT_GT(Pixels(*gate, kGateQuestion, kInk, 20), 500);
    EXPECT_GT(Pixels(*gate, kKeypad, kKey), 20000);
    // Closing both gives the menu back as it was (all but the two customers idling on the stage).
    for (const ScreenBox still : {kAboveStage, kBetweenCustomers})
        EXPECT_EQ(testing_support::ChangedShare(*menu, *closed, still), 0.0);
    const std::string log = ReadFile("game.log");
    EXPECT_EQ(log.find("Browser: opening"), std::string::npos) << "nothing leaves without the answer";
}

TEST_F(PrivacyScreensRunTest, APolicyThatCannotBeLoadedOffersToTryAgain) {
    ASSERT_EQ(RunWith("privacy_unreachable.txt", false), 0) << ReadFile("game.log");
    EXPECT_NE(ReadFile("game.log").find("PrivacyPolicyPanel: the privacy policy could not be loaded from"),
              std::string::npos);
    auto popup = Shot("privacy_popup.png"), closed = Shot("privacy_popup_closed.png");
    ASSERT_TRUE(popup && closed);
    const ScreenBox message{340, 230, 940, 330};
    EXPECT_GT(Pixels(*popup, message, kInk, 40), 500);
    EXPECT_LT(Pixels(*closed, message, kInk, 40), 50);
}
