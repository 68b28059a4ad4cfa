// The per-user settings: defaults from an empty store, values written and read back, and values that
// cannot be used falling back to their defaults.
#include <gtest/gtest.h>

#include <string>

#include "files/UserSettings.h"
#include "model/Models.h"
#include "platform/testing/MemorySettingsStore.h"

namespace {

// Runs the settings functions against an in-memory store and checks the values they return and the
// program-wide variables they fill. The state is reset before each test, and variables are then
// set to something other than the expected result, so that a correct value must come from the
// load. Values are kept as text under a section and a key.
class UserSettingsTest : public ::testing::Test {
  protected:
    void SetUp() override { ResetProgramState(); }
    MemorySettingsStore store;
};

TEST_F(UserSettingsTest, AnEmptyStoreGivesTheDefaults) {
    // Not the default, so a load that does nothing would fail.
    gModelType = 2;
    LoadModelSetting(store);
    EXPECT_EQ(gModelType, 5);
    EXPECT_EQ(ReadDestinationSetting(store, 5, "KV510-usa"), "KV510-usa");
    gBandExpCodes = {"1111", "2222"};
    LoadBandExpansionCodes(store);
    EXPECT_EQ(gBandExpCodes.common, "0000");
    EXPECT_EQ(gBandExpCodes.models456, "0000");
    EXPECT_EQ(ReadUserSetting(store, "ComPath", "ComNum", "1"), "1");
    EXPECT_TRUE(store.values.empty());  // reading writes nothing
}

TEST_F(UserSettingsTest, WrittenValuesReadBack) {
    gModelType = 4;
    SaveModelSetting(store);
    WriteDestinationSetting(store, 4, "KV490-usa");
    EXPECT_EQ(store.Read("ModelPath", "ModelNum", ""), "4");
    EXPECT_EQ(store.Read("IniFilePath", "IniFileName_4", ""), "KV490-usa");

    // Moved away from 4, so the stored value has to bring it back.
    gModelType = 5;
    LoadModelSetting(store);
    EXPECT_EQ(gModelType, 4);
    EXPECT_EQ(ReadDestinationSetting(store, 4, "x"), "KV490-usa");
    EXPECT_EQ(ReadDestinationSetting(store, 5, "x"), "x");  // one key per model index

    WriteUserSetting(store, "BandExpansion", "CommonCode", "1234");
    WriteUserSetting(store, "BandExpansion", "Models456Code", "0987");
    LoadBandExpansionCodes(store);
    EXPECT_EQ(gBandExpCodes.common, "1234");
    EXPECT_EQ(gBandExpCodes.models456, "0987");
}

TEST_F(UserSettingsTest, UnusableValuesFallBack) {
    // The last model index reads back; the number after it falls back like any unusable value.
    const std::string last = std::to_string(kModelCount - 1);
    const std::string beyond = std::to_string(kModelCount);
    const std::pair<std::string, int> models[] = {
        {"0", 0},
        {last, kModelCount - 1},
        {" 3 ", 3},
        {"+2", 2},
        {beyond, 5},
        {"-1", 5},
        {"", 5},
        {"abc", 5},
        {"4.0", 5},
        {"4x", 5},
        {"99999999999999", 5},
        {"++1", 5},
    };
    for (const auto& [text, expected] : models) {
        store.Write("ModelPath", "ModelNum", text);
        gModelType = -9;
        LoadModelSetting(store);
        EXPECT_EQ(gModelType, expected) << '"' << text << '"';
    }
    // The serial port number follows the same rule with its own range.
    const std::pair<const char*, int> ports[] = {
        {"1", 1}, {"32767", 32767}, {"0", 1}, {"32768", 1}, {"COM3", 1}};
    for (const auto& [text, expected] : ports) {
        store.Write("ComPath", "ComNum", text);
        EXPECT_EQ(ReadWholeNumberSetting(store, "ComPath", "ComNum", 1, 1, 32767), expected) << text;
    }
    for (const char* code : {"123", "12345", "12a4", " 123", ""}) {
        store.Write("BandExpansion", "CommonCode", code);
        EXPECT_EQ(ReadBandExpansionCodes(store).common, "0000") << code;
    }
}

}  // namespace
