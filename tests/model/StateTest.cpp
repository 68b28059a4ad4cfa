/*
 * Writes through the separate globals and reads back through gData, then checks that a reset
 * clears them; ExpTable() counts from zero, so its entry 4 is gChExp[5].
 */
#include <gtest/gtest.h>

#include "model/State.h"

TEST(ProgramState, NamesReferToTheOneDataSetAndResetClearsIt) {
    ResetProgramState();
    gImage[0x40] = 0x12;
    gChExp[5].Enable = true;
    gSetup.UsableGroup[2].PriorityCH = 32;
    EXPECT_EQ(gData.image[0x40], 0x12);
    EXPECT_TRUE(gData.chExp[5].Enable);
    EXPECT_EQ(gData.ExpTable()[4].Enable, true);
    ResetProgramState();
    EXPECT_EQ(gImage[0x40], 0);
    EXPECT_FALSE(gChExp[5].Enable);
    EXPECT_EQ(gImageLast, kImageLast16k);
}
