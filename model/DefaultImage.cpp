#include "model/DefaultImage.h"

#include <algorithm>
#include <initializer_list>

#include "model/Codec.h"
#include "model/ImageBits.h"
#include "model/ImageFields.h"
#include "model/ModelCapabilities.h"
#include "model/Models.h"

using namespace imageaddr;

namespace {

void Put(Image& image, int start, std::initializer_list<uint8_t> bytes) {
    std::copy(bytes.begin(), bytes.end(), image.begin() + start);
}

void Fill(Image& image, int start, int count, uint8_t value) {
    std::fill_n(image.begin() + start, count, value);
}

void PutText(Image& image, int start, const std::string& ascii) {
    std::copy(ascii.begin(), ascii.end(), image.begin() + start);
}

// Both model-code words, big-endian: at 0x40 and in the last two bytes of the model's image.
void PutModelCode(Image& image, int code, int imageLast) {
    SetWordBE(image, kModelCodeWord, code);
    SetWordBE(image, imageLast - 1, code);
}

// Band expansion enabled, with the default code of the models that ship with it.
void EnableBandExpansion(Image& image, const std::string& bandExpCode) {
    SetBit(image, 0, kBandExpansionOffBit);
    WriteBandExpansionCode(image, bandExpCode);
}

bool IsFourDigits(const std::string& code) {
    return code.size() == 4 &&
           std::all_of(code.begin(), code.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

void ClearImage(RadioData& d, bool is16k) {
    d.image.fill(0xFF);
    d.imageLast = is16k ? kImageLast16k : kImageLast8k;
}

void WriteBandExpansionCode(Image& image, const std::string& code) {
    const std::string digits = IsFourDigits(code) ? code : "0000";
    image[kExpandCode] = static_cast<uint8_t>((digits[0] - '0') << 4 | (digits[1] - '0'));
    image[kExpandCode + 1] = static_cast<uint8_t>((digits[2] - '0') << 4 | (digits[3] - '0'));
}

void WriteCommonDefaults(Image& image, const std::string& bandExpCode) {
    // Common setup 0x42-0x5E: INTL group, channel 15 shown, priority channel 16 everywhere, scan and dual
    // watch on, weather alert on, all groups usable.
    Put(image, 0x42, {0x00, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0xFF, 0x00, 0x30});
    Put(image, 0x50, {0x00, 0x1E, 0x00, 0x1E, 0x00, 0x20, 0x00, 0x20, 0x00, 0x20});
    Put(image, 0x5A, {0xF2, 0xCE, 0x00, 0xBF, 0x00});

    // DSC call options, position-request rows, beep outputs and acknowledgement menus.
    Put(image, 0xA1, {0x60, 0x10, 0x10, 0xAC, 0xFE, 0xFF});
    Fill(image, 0xAA, 4, 0x07);
    WriteBandExpansionCode(image, bandExpCode);
    Put(image, 0xB0, {0xBC, 0xBC});
    Fill(image, 0xB2, 6, 0x07);
    Fill(image, 0xB8, 6, 0x00);

    // No LMR/EXP channel enabled or scanned; User MMSI and ATIS code empty, all ATIS bits set.
    Fill(image, kExpEnable, kExpBitmapBytes, 0x00);
    Fill(image, kExpScan, kExpBitmapBytes, 0x00);
    Fill(image, kUserMmsi, 5, 0xFF);
    image[kUserMmsiCount] = 0x00;
    Fill(image, kAtisFlags, 7, 0xFF);

    PutText(image, 0x200, "Radio");
    PutText(image, 0x210, "Ram1");
    PutText(image, 0x220, "Ram2");
    WriteHexList(image, 0x230, "00,00,10,20,30,40,50,60,70,80,90,A0,B0,C0,D0,FF");
    WriteHexList(image, 0x240, "00,93,AE,C0,C8,D2,DB,E1,E4,EA,ED,F0,F6,F9,FC,FF");
    WriteHexList(image, 0x250, "00,93,AE,C0,C8,D2,DB,E1,E4,EA,ED,F0,F6,F9,FC,FF");
    WriteHexList(image, 0x260, "00,93,AE,C0,C8,D2,DB,E1,E4,EA,ED,F0,F6,F9,FC,FF");
    WriteHexList(image, 0x270, "00,08,1C,30,43,57,6B,7B,8C,9C,AA,BC,CB,D8,E0,FF");
    WriteHexList(image, 0x2F0, "44,50,5C,65,6E,77,80,89,92,9B,A4,AA,B3,B6,BB,C1");

    // The 40 LMR/EXP records, all zero.
    Fill(image, kExpRecords, kExpChannels * kExpRecordSize, 0x00);
}

void WriteModelDefaults(Image& image, int model, const std::string& bandExpCode) {
    const ModelTableEntry* entry = FindModelEntry(model);
    if (!entry) return;
    const ModelCapabilities& caps = CapabilitiesOf(model);
    PutModelCode(image, entry->code, entry->imageLast);
    if (caps.newImageSets4D) image[0x4D] = 0x0F;
    if (caps.newImageErasesDscBytes) Fill(image, kDscArea, kDscAreaBytes, 0xFF);
    if (caps.newImageBandExpansion) EnableBandExpansion(image, bandExpCode);
}

void NewDefaultImage(RadioData& d, int model, const BandExpansionCodes& codes) {
    if (IsValidModel(model)) {
        ClearImage(d, GetModelImageLast(model) == kImageLast16k);
        WriteCommonDefaults(d.image, codes.common);
        WriteModelDefaults(d.image, model, codes.models456);
    } else if (d.imageLast != kImageLast16k && d.imageLast != kImageLast8k) {
        // No image was built; the transfers and files still need a sound upper bound.
        d.imageLast = kImageLast16k;
    }
    DecodeImageCommon(d, model);
}

void NewDefaultImage() {
    NewDefaultImage(gData, gModelType, gBandExpCodes);
}
