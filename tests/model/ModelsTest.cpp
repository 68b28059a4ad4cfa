/*
 * Checks the per-model lookups (code, image size, code addresses, name, file suffix) and the code
 * and product-type checks against a table typed by hand. Models 0-6 are valid; other indexes must
 * give fixed neutral results instead of failing. Most tests pass the model and image explicitly,
 * while the last one sets gModelType and gImage and calls the overloads that read them, resetting
 * the program state before and after.
 */
#include <gtest/gtest.h>

#include <string>

#include "model/Models.h"

namespace {

struct ModelRow {
    int model;
    int code;
    const char* hex;
    int imageSize;
    // addr2 is the image size minus 2 in each row: 8190 for size 8192, 16382 for size 16384. addr1
    // is 0x40 only for models 4 to 6.
    int addr1, addr2;
    const char* name;  // with the destination bit set
    const char* suffix;
};

const ModelRow kRows[] = {
    {0, 7200, "1C20", 16384, 0x00, 16382, "KV340", "_1C20"},
    {1, 340, "0154", 8192, 0x00, 8190, "KV340", "_0154"},
    {2, 480, "01E0", 16384, 0x00, 16382, "KV480", "_01E0"},
    {3, 6000, "1770", 16384, 0x00, 16382, "KV340", "_1770"},
    {4, 490, "01EA", 16384, 0x40, 16382, "KV490", "_01EA"},
    {5, 510, "01FE", 16384, 0x40, 16382, "KV510", "_01FE"},
    {6, 511, "01FF", 16384, 0x40, 16382, "KV510E/KV490", "_01FF"},
};

TEST(ModelTable, EveryModelsCodeSizeAddressesNameAndSuffix) {
    Image im{};
    // Sets the destination bit, without which model 5 would be named "KV490" and its row would
    // fail.
    im[0xA8] = 0x20;
    for (const ModelRow& r : kRows) {
        SCOPED_TRACE("model " + std::to_string(r.model));
        const ModelTableEntry* e = FindModelEntry(r.model);
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->code, r.code);
        EXPECT_EQ(e->hexDigits, r.hex);
        // Ties the two columns together: "01FE" read as base 16 must give 510.
        EXPECT_EQ(std::stoi(std::string(e->hexDigits), nullptr, 16), r.code);
        EXPECT_EQ(GetModelCode(r.model), r.code);
        EXPECT_EQ(GetModelImageSize(r.model), r.imageSize);
        EXPECT_EQ(GetModelImageLast(r.model), r.imageSize - 1);
        // Starts from -1, which no row expects, so an output left unwritten fails the checks
        // below.
        int32_t a1 = -1, a2 = -1;
        GetModelCodeAddrs(r.model, a1, a2);
        EXPECT_EQ(a1, r.addr1);
        EXPECT_EQ(a2, r.addr2);
        EXPECT_EQ(GetModelName(im, r.model), r.name);
        EXPECT_EQ(GetModelFileSuffix(r.model), r.suffix);
    }
}

TEST(ModelTable, OutOfRangeIndexesGetTheNeutralResults) {
    Image im{};
    // Every bit is set, the destination bit included, and the name must still fall back to
    // "KV340".
    im[0xA8] = 0xFF;
    for (int model : {-1, 7, 8, 100, -32768}) {
        SCOPED_TRACE("model " + std::to_string(model));
        EXPECT_FALSE(IsValidModel(model));
        EXPECT_EQ(FindModelEntry(model), nullptr);
        EXPECT_EQ(GetModelCode(model), 0);
        EXPECT_EQ(GetModelName(im, model), "KV340");
        EXPECT_EQ(GetModelFileSuffix(model), "_");
        // An invalid model has code 0, so a pair of zeros matches it while a real code such as 510
        // does not.
        EXPECT_TRUE(IsModelCode(0, 0, model));
        EXPECT_FALSE(IsModelCode(510, 510, model));
        // Never an empty image.
        EXPECT_EQ(GetModelImageLast(model), 16383);
        int32_t a1 = -1, a2 = -1;
        GetModelCodeAddrs(model, a1, a2);
        EXPECT_EQ(a1, 0);
        EXPECT_EQ(a2, 16382);
    }
}

TEST(ModelCode, BothWordsMustEqualTheSelectedModelsCode) {
    EXPECT_TRUE(IsModelCode(510, 510, 5));
    EXPECT_FALSE(IsModelCode(510, 510, 4));
    // Runs one index past each end of the valid range. Models 5 and 6 are the telling ones, since
    // one word of the pair equals their code and the other does not.
    for (int model = -1; model <= 7; ++model) {
        EXPECT_FALSE(IsModelCode(510, 511, model)) << model;
        EXPECT_FALSE(IsModelCode(511, 510, model)) << model;
    }
    for (const ModelRow& own : kRows) {
        for (const ModelRow& other : kRows) {
            EXPECT_EQ(IsModelCode(other.code, other.code, own.model), own.model == other.model)
                << own.model << " " << other.model;
        }
        EXPECT_FALSE(IsModelCode(own.code, 0, own.model));
        EXPECT_FALSE(IsModelCode(0, 0, own.model));
        // Adding 65536 keeps the low 16 bits (510 becomes 66046), so a comparison that cut the
        // words to 16 bits would wrongly match.
        EXPECT_FALSE(IsModelCode(own.code + 65536, own.code + 65536, own.model));
    }
}

TEST(ProductType, OnlyModelFiveRequiresTwo) {
    // Includes the invalid indexes -1 and 7, which accept any of the tried values just as the
    // models other than 5 do.
    for (int model = -1; model <= 7; ++model) {
        EXPECT_EQ(IsProductTypeOk(0xFF, model), model != 5) << model;
        EXPECT_TRUE(IsProductTypeOk(2, model)) << model;
        EXPECT_EQ(IsProductTypeOk(0, model), model != 5) << model;
        EXPECT_EQ(IsProductTypeOk(3, model), model != 5) << model;
    }
}

TEST(ModelName, ModelFiveFollowsTheDestinationBitOnly) {
    Image im{};
    im[0xA8] = 0x20;
    // Of the models tried here, only model 5 changes its name with this bit; the others keep
    // theirs when it is cleared below.
    EXPECT_EQ(GetModelName(im, 5), "KV510");
    im[0xA8] = 0xDF;  // every other bit set
    EXPECT_EQ(GetModelName(im, 5), "KV490");
    EXPECT_EQ(GetModelName(im, 0), "KV340");
    EXPECT_EQ(GetModelName(im, 6), "KV510E/KV490");
    EXPECT_EQ(GetModelName(im, 4), "KV490");
}

TEST(ModelWrappers, WorkOnTheSelectedModelAndTheProgramImage) {
    ResetProgramState();
    gModelType = 5;
    gImage[0xA8] = 0x20;
    EXPECT_EQ(GetModelName(), "KV510");
    gImage[0xA8] = 0x00;
    EXPECT_EQ(GetModelName(), "KV490");
    EXPECT_EQ(GetModelFileSuffix(), "_01FE");
    EXPECT_EQ(GetModelFileSuffix().size(), 5u);
    EXPECT_TRUE(IsModelCode(510, 510));
    EXPECT_FALSE(IsProductTypeOk(0xFF));
    int32_t a1 = 0, a2 = 0;
    GetModelCodeAddrs(a1, a2);
    EXPECT_EQ(a1, 0x40);
    EXPECT_EQ(a2, 16382);

    gModelType = 1;
    // a1 still holds 0x40 from model 5, so reading 0 proves that the call overwrites it.
    GetModelCodeAddrs(a1, a2);
    EXPECT_EQ(a1, 0);
    EXPECT_EQ(a2, 8190);
    EXPECT_FALSE(IsModelCode(510, 510));
    EXPECT_TRUE(IsModelCode(340, 340));
    EXPECT_TRUE(IsProductTypeOk(0xFF));

    gModelType = 7;
    EXPECT_EQ(GetModelFileSuffix(), "_");
    EXPECT_EQ(GetModelName(), "KV340");
    ResetProgramState();
}

}  // namespace
