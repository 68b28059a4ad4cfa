#include "model/State.h"

#include "model/Models.h"

RadioData gData;
std::array<ChannelPlanRec, kMarineSlots> gChannelPlan{};
std::array<ChannelPlanRec, kWxChannels + 1> gWxPlan{};

int gModelType = kDefaultModel;
std::string gModelName;
bool gErrorFlag = false;
bool gAbortFlag = false;
bool gBusy = false;
bool gDebugMode = false;
bool gExpansionMode = false;
int gTransferMode = 0;
bool gTransferDone = false;
int gComPortNo = 1;
int gRetryCount = 1;
std::string gCurrentFile;
std::string gProductCode;
std::string gAppTitle;
std::string gSel1Text;
std::string gSel2Text;
BandExpansionCodes gBandExpCodes;

void ResetProgramState() {
    gData = RadioData{};
    gChannelPlan = {};
    gWxPlan = {};
    gModelType = kDefaultModel;
    gModelName.clear();
    gErrorFlag = false;
    gAbortFlag = false;
    gBusy = false;
    gDebugMode = false;
    gExpansionMode = false;
    gTransferMode = 0;
    gTransferDone = false;
    gComPortNo = 1;
    gRetryCount = 1;
    gCurrentFile.clear();
    gProductCode.clear();
    gAppTitle.clear();
    gSel1Text.clear();
    gSel2Text.clear();
    gBandExpCodes = BandExpansionCodes{};
}
