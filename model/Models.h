// The model table: what each model index stands for, its model code and image size, the name shown for
// it and the suffix of its template files, and the checks of a radio's or a file's identification bytes.
// What each model has, its features and layouts, is the capability table beside it (ModelCapabilities.h).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "model/State.h"

constexpr int kModelCount = 7;  // model indexes 0-6
// The model index of a first start (no stored model, or one that is not a model index) and of a reset.
constexpr int kDefaultModel = 5;
static_assert(kDefaultModel >= 0 && kDefaultModel < kModelCount);

struct ModelTableEntry {
    std::string_view model;      // "MB7200R", "KV340", ...
    uint16_t code;               // the model code word
    std::string_view hexDigits;  // the code as four upper-case hex digits
    int32_t imageSize;           // bytes of the memory image
    int32_t imageLast;           // its last index (gImageLast)
};

bool IsValidModel(int model);
// The row of a model index; nullptr for any other index.
const ModelTableEntry* FindModelEntry(int model);
// The model code; 0 for an index that is not a model index.
uint16_t GetModelCode(int model);
// The image size and last index; an index that is not a model index gets the full array, never an empty
// image.
int32_t GetModelImageSize(int model);
int32_t GetModelImageLast(int model);

// Both code words equal and equal to the model's code.
bool IsModelCode(int32_t code1, int32_t code2, int model);
// A model whose row checks the product type needs the product-type byte (0x3FF2) to be 2; the others take
// any byte.
bool IsProductTypeOk(uint8_t productByte, int model);
// The image addresses of the two model-code words the radio model check reads.
void GetModelCodeAddrs(int model, int32_t& addr1, int32_t& addr2);
// The name shown for the model: the row's name, or its other name while the image's destination bit
// (0xA8 bit 5) is clear.
std::string GetModelName(const Image& image, int model);
// "_" and the four hex digits of the model code; "_" alone for an index that is not a model index.
std::string GetModelFileSuffix(int model);

// The same on gModelType and gImage.
bool IsModelCode(int32_t code1, int32_t code2);
bool IsProductTypeOk(uint8_t productByte);
void GetModelCodeAddrs(int32_t& addr1, int32_t& addr2);
std::string GetModelName();
std::string GetModelFileSuffix();
