// The flag byte of a marine channel and byte 0 of an LMR/EXP record.
#include "model/Codec.h"
#include "model/ImageBits.h"
#include "model/Narrowband.h"

// Bits 7-6 hold the power, where 0 means no transmission and 1 low power; bit 5 is duplex, bit 4
// PowUp, bits 3-1 scramble. Transmit on, TXPower 3 and allowed duplex with the rest off give E0.
uint8_t EncodeMarineChFlags(const ChannelRec& rec) {
    uint8_t b = 0;
    int power = !rec.TxEnable ? 0 : rec.LowPower ? 1 : rec.TXPower;
    SetBitField(b, 2, 7, power);
    SetBit(b, BoolToBit(rec.Duplex && rec.DuplexAllowed), 5);
    SetBit(b, BoolToBit(rec.PowUp), 4);
    SetBitField(b, 3, 3, rec.Scramble);
    return b;
}

// DuplexAllowed is not in the byte and keeps its value. Power 1 sets LowPower and also TXPower 1.
void DecodeMarineChFlags(ChannelRec& rec, uint8_t b, bool scrambleAllowed) {
    int power = GetBitField(b, 2, 7);
    rec.TxEnable = power != 0;
    rec.LowPower = power == 1;
    rec.TXPower = static_cast<uint8_t>(power);
    rec.Duplex = GetBit(b, 5) == 1;
    rec.PowUp = GetBit(b, 4) == 1;
    rec.Scramble = static_cast<int16_t>(GetBitField(b, 3, 3));
    rec.ScrambleAllowed = scrambleAllowed;
}

uint8_t EncodeExpChFlags(const ChannelRec& rec, int model, std::chrono::year_month_day today) {
    uint8_t b = 0;
    SetBitField(b, 2, 7, rec.LowPower ? 1 : rec.TXPower);
    SetBit(b, BoolToBit(rec.ClockShift), 5);
    SetBit(b, BoolToBit(rec.PowUp), 4);
    SetBitField(b, 3, 3, rec.Scramble);
    bool narrow = GetNarrowRuleState(rec, model, today) == NarrowRuleState::Required || rec.Narrow;
    SetBit(b, BoolToBit(narrow), 0);
    return b;
}

void DecodeExpChFlags(ChannelRec& rec, uint8_t b) {
    int power = GetBitField(b, 2, 7);
    rec.LowPower = power == 1;
    rec.TXPower = static_cast<uint8_t>(power);
    rec.ClockShift = GetBit(b, 5) == 1;
    rec.PowUp = GetBit(b, 4) == 1;
    rec.Scramble = static_cast<int16_t>(GetBitField(b, 3, 3));
    rec.Narrow = GetBit(b, 0) == 1;
}
