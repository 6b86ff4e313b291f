/*
 * Pins two start values that a default-constructed dump_ctl must carry.
 */
#include <gtest/gtest.h>

#include "dump/format_model.h"

TEST(Model, StartValues) {
    dump_ctl ctl;
    EXPECT_EQ(ctl.length_limit, -1);
    EXPECT_EQ(ctl.squeeze_state, SQUEEZE_FIRST);
}
