// The decoder and the encoder share one field table, so a field put at the wrong byte or bit in both
// directions survives every round trip. These tests pin each setup field to its place from a map typed
// by hand: set one field alone and look at the bytes, write the bytes alone and look at the records.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "model/Codec.h"
#include "model/DefaultImage.h"
#include "model/NewData.h"
#include "model/Plans.h"
#include "model/State.h"
#include "tests/model/SetupFieldMap.h"

namespace {

using namespace fieldmap;
using namespace std::chrono;

constexpr year_month_day kToday{year(2026), June, day(15)};

std::string Hex(int v) {
    char buf[12];
    std::snprintf(buf, sizeof buf, "%02X", v);
    return buf;
}

std::string ImageDiff(const Image& got, const Image& want) {
    std::string out;
    int shown = 0;
    for (int i = 0; i < kImageSize && shown < 8; ++i) {
        if (got[i] == want[i]) continue;
        out += "\n  0x" + Hex(i) + ": got " + Hex(got[i]) + ", want " + Hex(want[i]);
        ++shown;
    }
    return out;
}

std::string SetupDiff(RadioSetupRec got, RadioSetupRec want) {
    std::string out;
    for (const Field& f : Fields()) {
        if (Get(f, got) != Get(f, want)) {
            out += "\n  " + f.name + ": got " + std::to_string(Get(f, got)) + ", want " +
                   std::to_string(Get(f, want));
        }
    }
    for (const DigitField& f : DigitFields()) {
        if (*f.slot(got) != *f.slot(want))
            out += "\n  " + f.name + ": got " + *f.slot(got) + ", want " + *f.slot(want);
    }
    return out.empty() ? "\n  (a field outside the map)" : out;
}

struct Base {
    std::string name;
    RadioData data;  // image and setup agree: encoding or decoding the setup changes neither
};

// The model's default image, and the same with every byte of the setup area cleared and set, so that a
// field written wider than its bits or not cleared before it is set shows in the kept bits around it.
std::vector<Base> Bases(int model) {
    std::vector<Base> bases;
    for (int fill : {-1, 0x00, 0xFF}) {
        Base b{fill < 0 ? "default image" : "setup area filled with " + Hex(fill), {}};
        RadioData& d = b.data;
        NewDefaultImage(d, model, BandExpansionCodes{});
        if (fill >= 0) std::fill(d.image.begin() + 0x42, d.image.begin() + 0x200, static_cast<uint8_t>(fill));
        d.setup = RadioSetupRec{};
        DecodeImageCommon(d, model);
        d.setup.ExpGroup.Usable = false;       // joined with the LMR half into one bit
        d.setup.Atis.AtisCode = "5550001234";  // the ATIS usable bits are written only with a code
        EncodeImageCommon(d, model);
        DecodeImageCommon(d, model);
        bases.push_back(std::move(b));
    }
    return bases;
}

class FieldPlacementTest : public ::testing::TestWithParam<int> {
  protected:
    void SetUp() override { ResetProgramState(); }
};

TEST_P(FieldPlacementTest, EachBaseImageReadsAsTheMapSays) {
    const int model = GetParam();
    for (Base& b : Bases(model)) {
        SCOPED_TRACE(b.name);
        RadioData again = b.data;
        EncodeImageCommon(again, model);
        EXPECT_TRUE(again.image == b.data.image) << ImageDiff(again.image, b.data.image);
        RadioSetupRec mapped = b.data.setup;
        ReadAll(b.data.image, mapped, model);
        EXPECT_TRUE(mapped == b.data.setup) << SetupDiff(b.data.setup, mapped);
    }
}

TEST_P(FieldPlacementTest, EachFieldSetAloneChangesOnlyItsOwnBits) {
    const int model = GetParam();
    for (const Base& b : Bases(model)) {
        SCOPED_TRACE(b.name);
        for (const Field& f : Fields()) {
            for (int64_t v : Values(f)) {
                SCOPED_TRACE(f.name + " = " + std::to_string(v));
                RadioData d = b.data;
                Set(f, d.setup, v);
                EncodeImageCommon(d, model);
                Image want = b.data.image;
                if (Has(f.writtenBy, model)) Write(want, f, v);
                EXPECT_TRUE(d.image == want) << ImageDiff(d.image, want);
            }
        }
    }
}

TEST_P(FieldPlacementTest, EachFieldReadsOnlyItsOwnBits) {
    const int model = GetParam();
    for (const Base& b : Bases(model)) {
        SCOPED_TRACE(b.name);
        for (const Field& f : Fields()) {
            if (f.offset < 0) continue;
            for (int64_t v : Values(f)) {
                SCOPED_TRACE(f.name + " stored as " + std::to_string(v));
                RadioData d = b.data;
                Write(d.image, f, v);
                RadioSetupRec want = d.setup;
                ReadAll(d.image, want, model);  // also the fields that share the bytes (backup and MMSI)
                DecodeImageCommon(d, model);
                if (Has(f.readBy, model)) {
                    EXPECT_EQ(Get(f, d.setup), ReadBack(f, v));
                }
                EXPECT_TRUE(d.setup == want) << SetupDiff(d.setup, want);
            }
        }
    }
}

TEST_P(FieldPlacementTest, DigitStringsLieAtTheirOwnBytes) {
    const int model = GetParam();
    for (const Base& b : Bases(model)) {
        SCOPED_TRACE(b.name);
        for (const DigitField& f : DigitFields()) {
            for (const DigitCase& c : f.cases) {
                SCOPED_TRACE(f.name + " = \"" + c.text + "\"");
                RadioData d = b.data;
                *f.slot(d.setup) = c.text;
                EncodeImageCommon(d, model);
                Image want = b.data.image;
                if (Has(f.writtenBy, model))
                    std::copy(c.bytes.begin(), c.bytes.end(), want.begin() + f.offset);
                EXPECT_TRUE(d.image == want) << ImageDiff(d.image, want);

                RadioData r = b.data;
                std::copy(c.bytes.begin(), c.bytes.end(), r.image.begin() + f.offset);
                RadioSetupRec wantSetup = r.setup;
                ReadAll(r.image, wantSetup, model);
                DecodeImageCommon(r, model);
                if (Has(f.readBy, model)) {
                    EXPECT_EQ(*f.slot(r.setup), c.read);
                }
                EXPECT_TRUE(r.setup == wantSetup) << SetupDiff(r.setup, wantSetup);
            }
        }
    }
}

TEST_P(FieldPlacementTest, LmrAndExpHalvesOfGroupThreeShareOneUsableBit) {
    const int model = GetParam();
    for (const Base& b : Bases(model)) {
        SCOPED_TRACE(b.name);
        for (bool lmr : {false, true}) {
            for (bool exp : {false, true}) {
                SCOPED_TRACE(std::string("LMR ") + (lmr ? "on" : "off") + ", EXP " + (exp ? "on" : "off"));
                RadioData d = b.data;
                d.setup.UsableGroup[3].Usable = lmr;
                d.setup.ExpGroup.Usable = exp;
                EncodeImageCommon(d, model);
                Image want = b.data.image;
                want[0x5D] = static_cast<uint8_t>((want[0x5D] & ~0x01) | ((lmr || exp) ? 0x01 : 0x00));
                EXPECT_TRUE(d.image == want) << ImageDiff(d.image, want);
            }
        }
    }
}

// Whether the marine channels may use the scrambler follows 0xA8 bit 5 alone, whatever the records held.
TEST_P(FieldPlacementTest, ScrambleAllowedFollowsDestinationBitFive) {
    const int model = GetParam();
    InitChannelPlan();
    LoadWxPlan();
    RadioData base;
    BuildNewData(base, model, BandExpansionCodes{}, kToday);
    for (int a8 : {0xDF, 0x00, 0x20, 0xFF}) {
        const bool allowed = (a8 & 0x20) != 0;
        SCOPED_TRACE("0xA8 = " + Hex(a8));
        RadioData d = base;
        d.image[0xA8] = static_cast<uint8_t>(a8);
        for (auto* table : {&d.chUsa, &d.chInt, &d.chCan}) {
            for (ChannelRec& r : *table) r.ScrambleAllowed = !allowed;
        }
        DecodeImage(d, model);
        for (auto* table : {&d.chUsa, &d.chInt, &d.chCan}) {
            ASSERT_EQ(table->size(), static_cast<size_t>(kMarineSlots));
            const auto wrong = std::count_if(table->begin(), table->end(), [&](const ChannelRec& r) {
                return r.ScrambleAllowed != allowed;
            });
            EXPECT_EQ(wrong, 0);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Models, FieldPlacementTest, ::testing::Range(0, kModelCount),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return "Model" + std::to_string(info.param);
                         });

}  // namespace
