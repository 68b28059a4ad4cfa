// The image decoder and encoder: the records of a data set from its image and back, for a model index.
#pragma once

#include <chrono>
#include <cstdint>

#include "model/State.h"

// Flag bytes of one channel.
uint8_t EncodeMarineChFlags(const ChannelRec& rec);
void DecodeMarineChFlags(ChannelRec& rec, uint8_t b, bool scrambleAllowed);
// The narrowband rule (today's date) can force the narrow bit.
uint8_t EncodeExpChFlags(const ChannelRec& rec, int model, std::chrono::year_month_day today);
void DecodeExpChFlags(ChannelRec& rec, uint8_t b);

// Decoding only reads the image.
void DecodeImage(RadioData& d, int model);
void DecodeImageCommon(RadioData& d, int model);
void DecodeExpTable(RadioData& d, int model);

void EncodeImage(RadioData& d, int model, std::chrono::year_month_day today);
void EncodeImageCommon(RadioData& d, int model);

// The same on the program's own data, model and date.
void DecodeImage();
void DecodeImageCommon();
void DecodeExpTable();
void EncodeImage();
