// The program-wide data: one memory image, the records decoded from it, the fixed plans and the flags
// through which operations report their outcome. One instance for the whole run.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "model/Records.h"

constexpr int kImageSize = 16384;
constexpr int kImageLast16k = 16383;
constexpr int kImageLast8k = 8191;

using Image = std::array<uint8_t, kImageSize>;

// The memory image together with everything decoded from it. Functions that transform data take one of
// these so that several data sets can be handled side by side; the program's own one is gData.
struct RadioData {
    Image image{};
    int32_t imageLast = kImageLast16k;  // last used index of image
    std::vector<ChannelRec> chUsa;      // 0-239 once built
    std::vector<ChannelRec> chInt;
    std::vector<ChannelRec> chCan;
    std::vector<ChannelRec> chWx;                       // 0-9 once built; record n-1 is weather channel n
    std::array<ChannelRec, kExpChannels + 1> chExp{};   // 1-40; element 0 unused
    std::array<IdEntryRec, kMemoryIds + 1> memoryId{};  // 1-40; element 0 unused
    std::array<IdEntryRec, kGroupIds + 1> groupId{};    // 1-10; element 0 unused
    RadioSetupRec setup;

    // The LMR/EXP records 1-40 as a table walked from its lower bound.
    std::span<ChannelRec> ExpTable() { return std::span<ChannelRec>(chExp).subspan(1); }
    std::span<const ChannelRec> ExpTable() const { return std::span<const ChannelRec>(chExp).subspan(1); }
    std::span<IdEntryRec> MemoryIds() { return std::span<IdEntryRec>(memoryId).subspan(1); }
    std::span<IdEntryRec> GroupIds() { return std::span<IdEntryRec>(groupId).subspan(1); }
    // The marine table of channel group 0 (USA), 1 (INTL) or 2 (CANADA); nullptr for any other group.
    std::vector<ChannelRec>* MarineTable(int group) {
        return group == 0 ? &chUsa : group == 1 ? &chInt : group == 2 ? &chCan : nullptr;
    }
    const std::vector<ChannelRec>* MarineTable(int group) const {
        return group == 0 ? &chUsa : group == 1 ? &chInt : group == 2 ? &chCan : nullptr;
    }

    bool operator==(const RadioData&) const = default;
};

// Band-expansion codes written into new images (four decimal digits each): configuration, not constants.
struct BandExpansionCodes {
    std::string common = "0000";     // the common defaults of every model
    std::string models456 = "0000";  // the code of the models whose new image enables band expansion
};

extern RadioData gData;

// The system's own names for the parts of gData.
inline Image& gImage = gData.image;
inline int32_t& gImageLast = gData.imageLast;
inline std::vector<ChannelRec>& gChUsa = gData.chUsa;
inline std::vector<ChannelRec>& gChInt = gData.chInt;
inline std::vector<ChannelRec>& gChCan = gData.chCan;
inline std::vector<ChannelRec>& gChWx = gData.chWx;
inline std::array<ChannelRec, kExpChannels + 1>& gChExp = gData.chExp;
inline std::array<IdEntryRec, kMemoryIds + 1>& gMemoryId = gData.memoryId;
inline std::array<IdEntryRec, kGroupIds + 1>& gGroupId = gData.groupId;
inline RadioSetupRec& gSetup = gData.setup;

// Fixed plans, built once at start-up.
extern std::array<ChannelPlanRec, kMarineSlots> gChannelPlan;  // slot 2k = channel k, 2k+1 = kA
extern std::array<ChannelPlanRec, kWxChannels + 1> gWxPlan;    // 1-10; element 0 unused

// Program-wide flags and strings.
extern int gModelType;  // the model index
extern std::string gModelName;
extern bool gErrorFlag;
extern bool gAbortFlag;
extern bool gBusy;
extern bool gDebugMode;
extern bool gExpansionMode;  // never set: the expansion mode cannot be entered
extern int gTransferMode;    // 0 read from the radio, 1 program the radio, 2 the DSC page's clear request
extern bool gTransferDone;
extern int gComPortNo;
extern int gRetryCount;
extern std::string gCurrentFile;
extern std::string gProductCode;
extern std::string gAppTitle;
extern std::string gSel1Text;
extern std::string gSel2Text;
extern BandExpansionCodes gBandExpCodes;

// Back to the state at start-up (everything zero or empty, plans unbuilt); for tests.
void ResetProgramState();

// Holds gBusy set while the program itself fills a page, and restores it on every way out.
class ScopedBusy {
  public:
    ScopedBusy() : saved_(gBusy) { gBusy = true; }
    ~ScopedBusy() { gBusy = saved_; }
    ScopedBusy(const ScopedBusy&) = delete;
    ScopedBusy& operator=(const ScopedBusy&) = delete;

  private:
    bool saved_;
};
