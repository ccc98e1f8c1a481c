// A short monkey soak: random taps and drags over every scene of the built game, each
// run exiting cleanly and every scene reached (the long soak is tools/monkey-soak MINUTES).
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "integration/HeadlessRun.h"

namespace {

class MonkeySoakTest : public testing_support::HeadlessRun {};

}  // namespace

TEST_F(MonkeySoakTest, EveryScenePlaysThroughRandomTapsAndDrags) {
    const std::string cmd = "MONKEY_BINARY='" + kBinary + "' MONKEY_RUN_SECONDS=20 MONKEY_SEED=3 TMPDIR='" + root +
                            "' '" HAIRSALON_SOURCE_DIR "/tools/monkey-soak' 0 > '" + root + "/soak.log' 2>&1";
    EXPECT_EQ(std::system(cmd.c_str()), 0) << engine::FileSystem::ReadText(root + "/soak.log");
}
