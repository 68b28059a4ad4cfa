#include <gtest/gtest.h>

#include <string>

#include "model/Models.h"
#include "tests/model/ExpectedModels.h"

namespace {

using expected_models::Expected;
using expected_models::ExpectedModel;
using expected_models::InTable;
using expected_models::kExpectedModels;

TEST(ModelTable, EveryModelsCodeSizeAddressesNameAndSuffix) {
    Image im{};
    for (const ExpectedModel& m : kExpectedModels) {
        SCOPED_TRACE("model " + std::to_string(m.index));
        const ModelTableEntry* e = FindModelEntry(m.index);
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->model, m.model);
        EXPECT_EQ(e->code, m.code);
        EXPECT_EQ(e->hexDigits, m.hexDigits);
        EXPECT_EQ(std::stoi(std::string(e->hexDigits), nullptr, 16), m.code);
        EXPECT_EQ(GetModelCode(m.index), m.code);
        EXPECT_EQ(GetModelImageSize(m.index), m.imageSize);
        EXPECT_EQ(GetModelImageLast(m.index), m.imageSize - 1);
        int32_t a1 = -1, a2 = -1;
        GetModelCodeAddrs(m.index, a1, a2);
        EXPECT_EQ(a1, m.radioCodeWord1At);
        EXPECT_EQ(a2, m.imageSize - 2);
        im[0xA8] = 0x20;
        EXPECT_EQ(GetModelName(im, m.index), m.nameShown);
        im[0xA8] = 0xDF;  // every other bit set
        EXPECT_EQ(GetModelName(im, m.index), m.nameShownDestinationClear);
        EXPECT_EQ(GetModelFileSuffix(m.index), std::string("_") + m.hexDigits);
    }
}

TEST(ModelTable, OutOfRangeIndexesGetTheNeutralResults) {
    Image im{};
    im[0xA8] = 0xFF;
    for (int model : {-1, kModelCount, kModelCount + 1, 100, -32768}) {
        SCOPED_TRACE("model " + std::to_string(model));
        EXPECT_FALSE(IsValidModel(model));
        EXPECT_EQ(FindModelEntry(model), nullptr);
        EXPECT_EQ(GetModelCode(model), 0);
        EXPECT_EQ(GetModelName(im, model), "KV340");
        EXPECT_EQ(GetModelFileSuffix(model), "_");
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
    for (int model = -1; model <= kModelCount; ++model) {
        EXPECT_FALSE(IsModelCode(510, 511, model)) << model;
        EXPECT_FALSE(IsModelCode(511, 510, model)) << model;
    }
    for (const ExpectedModel& own : kExpectedModels) {
        for (const ExpectedModel& other : kExpectedModels) {
            EXPECT_EQ(IsModelCode(other.code, other.code, own.index), own.index == other.index)
                << own.index << " " << other.index;
        }
        EXPECT_FALSE(IsModelCode(own.code, 0, own.index));
        EXPECT_FALSE(IsModelCode(0, 0, own.index));
        EXPECT_FALSE(IsModelCode(own.code + 65536, own.code + 65536, own.index));
    }
}

TEST(ProductType, OnlyTheModelThatChecksItRequiresTwo) {
    for (int model = -1; model <= kModelCount; ++model) {
        const bool checked = InTable(model) && Expected(model).productTypeChecked;
        EXPECT_EQ(IsProductTypeOk(0xFF, model), !checked) << model;
        EXPECT_TRUE(IsProductTypeOk(2, model)) << model;
        EXPECT_EQ(IsProductTypeOk(0, model), !checked) << model;
        EXPECT_EQ(IsProductTypeOk(3, model), !checked) << model;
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
