#include "model/Models.h"

#include <array>

#include "model/ImageBits.h"
#include "model/ImageFields.h"
#include "model/ModelCapabilities.h"

// Every row gives every field; a row cut short is an error, not a row of zeros.
#pragma GCC diagnostic error "-Wmissing-field-initializers"

namespace {
// One row per model index, in index order.
constexpr auto kModelTable = std::to_array<ModelTableEntry>({
    {"MB7200R", 7200, "1C20", kImageSize, kImageLast16k},
    {"KV340", 340, "0154", kImageLast8k + 1, kImageLast8k},
    {"KV480", 480, "01E0", kImageSize, kImageLast16k},
    {"RT6000", 6000, "1770", kImageSize, kImageLast16k},
    {"KV490", 490, "01EA", kImageSize, kImageLast16k},
    {"KV510", 510, "01FE", kImageSize, kImageLast16k},
    {"KV510E", 511, "01FF", kImageSize, kImageLast16k},
});
static_assert(kModelTable.size() == kModelCount, "one model table row per model index");

constexpr uint8_t kProductType = 2;
}  // namespace

bool IsValidModel(int model) {
    return model >= 0 && model < kModelCount;
}

const ModelTableEntry* FindModelEntry(int model) {
    return IsValidModel(model) ? &kModelTable[model] : nullptr;
}

uint16_t GetModelCode(int model) {
    return IsValidModel(model) ? kModelTable[model].code : 0;
}

// Derived from the last index rather than the size column, so the fallback for an unknown index
// applies here too.
int32_t GetModelImageSize(int model) {
    return GetModelImageLast(model) + 1;
}

int32_t GetModelImageLast(int model) {
    return IsValidModel(model) ? kModelTable[model].imageLast : kImageLast16k;
}

bool IsModelCode(int32_t code1, int32_t code2, int model) {
    return code1 == code2 && code1 == static_cast<int32_t>(GetModelCode(model));
}

bool IsProductTypeOk(uint8_t productByte, int model) {
    return !CapabilitiesOf(model).productTypeChecked || productByte == kProductType;
}

// The second word occupies the last two bytes of the image, so its address moves with the model's
// image size.
void GetModelCodeAddrs(int model, int32_t& addr1, int32_t& addr2) {
    addr1 = CapabilitiesOf(model).radioCodeWordAddr;
    addr2 = GetModelImageLast(model) - 1;
}

std::string GetModelName(const Image& image, int model) {
    const ModelCapabilities& caps = CapabilitiesOf(model);
    return std::string(GetBit(image, imageaddr::kDestinationBit) == 1 ? caps.shownName
                                                                      : caps.shownNameDestinationClear);
}

// For index 2 this gives "_01E0".
std::string GetModelFileSuffix(int model) {
    const ModelTableEntry* entry = FindModelEntry(model);
    return entry ? "_" + std::string(entry->hexDigits) : "_";
}

bool IsModelCode(int32_t code1, int32_t code2) {
    return IsModelCode(code1, code2, gModelType);
}
bool IsProductTypeOk(uint8_t productByte) {
    return IsProductTypeOk(productByte, gModelType);
}
void GetModelCodeAddrs(int32_t& addr1, int32_t& addr2) {
    GetModelCodeAddrs(gModelType, addr1, addr2);
}
std::string GetModelName() {
    return GetModelName(gImage, gModelType);
}
std::string GetModelFileSuffix() {
    return GetModelFileSuffix(gModelType);
}
