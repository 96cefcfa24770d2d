#include <gtest/gtest.h>

#include "engine/headless/Headless.h"

TEST(Smoke, WorldSteps) {
    engine::HeadlessHost host;
    host.Steps(3);
    EXPECT_EQ(host.world().Frame(), 3u);
}
