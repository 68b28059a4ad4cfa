// The program's real serial code (QtSerialPort under the clone protocol of link/) against the radio
// emulator on a pseudo-terminal: full reads and writes, reconnection, and the radio's faults as they
// reach the program over a real terminal.
#include <algorithm>
#include <random>
#include <set>

#include "EmulatorFixture.h"
#include "link/TransferDialog.h"
#include "link/TransferPlan.h"
#include "model/DefaultImage.h"

namespace {

// A radio image of random bytes but for its identification.
std::vector<uint8_t> RandomRadioImage(int model, uint8_t destinationByte, unsigned seed) {
    // The generator's output depends on the seed alone, so a failing run can be repeated with the
    // same bytes.
    std::mt19937 rng(seed);
    std::vector<uint8_t> img(static_cast<size_t>(GetModelImageSize(model)));
    for (uint8_t& b : img) b = static_cast<uint8_t>(rng());
    // This has to follow the random fill, since it overwrites the model code words and bits 5-4 of
    // 0xA8. The other bits of 0xA8 stay random, among them bit 2, which a write takes over from
    // the radio.
    Identify(img, model, destinationByte);
    return img;
}

// Connect, status, model check and the read, as the read operation runs them; the read image.
class EndToEndRead : public EndToEnd {
  protected:
    // The steps use EXPECT because ASSERT needs a function that returns void. A failed step
    // therefore does not end the session, and the first failure reported is the one to look at.
    std::vector<uint8_t> ReadSession(RadioData& pc, int model) {
        CloneLink link(Services(), pc, model);
        link.SetCaption("Read from Radio");
        EXPECT_TRUE(link.StartSync()) << ::testing::PrintToString(BoxTexts(prompter));
        EXPECT_TRUE(link.CheckRadioStatus());
        link.ReadDataChkModel("Read from Radio");
        EXPECT_FALSE(gErrorFlag);
        // The copy starts out with the program's own bytes, so blocks that the read plan leaves
        // out still hold them afterwards. Callers rely on this to tell bytes that were read from
        // bytes that were not.
        std::vector<uint8_t> copy = ImageBytes(pc);
        link.ReadData(copy);
        EXPECT_FALSE(gErrorFlag);
        EXPECT_FALSE(gAbortFlag);
        EXPECT_FALSE(port.IsOpen()) << "the read closes the port";
        return copy;
    }
};

class EndToEndModel : public EndToEndRead, public ::testing::WithParamInterface<int> {};

TEST_P(EndToEndModel, FullReadBringsEveryBlockOfThePlanAndNothingElse) {
    const int model = GetParam();
    RadioData pc = ProgramData(model);
    // The radio gets the destination bits of the program's 0xA8, so the two sides agree on them
    // although the rest of the image is random.
    const std::vector<uint8_t> radio = RandomRadioImage(model, pc.image[0xA8], 100 + model);
    // WriteImageFile runs while the argument list is built, before the emulator starts, so the
    // file is complete when the emulator is given its path.
    StartEmulator({"--model", std::to_string(model), "--image", WriteImageFile(radio)});

    const std::vector<uint8_t> before = ImageBytes(pc);
    const std::vector<uint8_t> read = ReadSession(pc, model);
    EXPECT_EQ(ImageBytes(pc), before) << "the read goes into the copy only";

    const std::vector<int> plan = BuildReadPlan(pc.imageLast);
    // The plan holds the start addresses of 16-byte blocks. Clearing the low four bits of an
    // address gives its block: byte 0x1F8 belongs to 0x1F0, and came from the radio only if 0x1F0
    // is planned.
    const std::set<int> planned(plan.begin(), plan.end());
    ASSERT_EQ(read.size(), radio.size());
    int differences = 0;
    for (size_t a = 0; a < read.size(); ++a) {
        const bool fromRadio = planned.count(static_cast<int>(a) & ~0xF) > 0;
        // Each mismatch is counted, but only the first five are reported, so a badly failed read
        // does not flood the output. The increment stands after the && and so runs for mismatches
        // only.
        if (read[a] != (fromRadio ? radio[a] : before[a]) && ++differences <= 5)
            ADD_FAILURE() << "model " << model << " byte 0x" << std::hex << a;
    }
    EXPECT_EQ(differences, 0);
    EXPECT_TRUE(prompter.boxes.empty()) << ::testing::PrintToString(BoxTexts(prompter));
    // The log is searched once the emulator has ended. It shows a tab as a backslash and a t,
    // hence the doubled backslash in the search texts, and the last block is 3FF0 for a 16K image
    // and 1FF0 for the smaller one.
    EXPECT_EQ(emulator.Stop(), 0);
    // Every block request is in the emulator's log, the last one included.
    EXPECT_NE(
        emulator.LogText().find(pc.imageLast == kImageLast16k ? "#KMPRD\\t3FF0\\t10" : "#KMPRD\\t1FF0\\t10"),
        std::string::npos);
}

// Range leaves out its end value, so the models run from 0 to kModelCount - 1.
INSTANTIATE_TEST_SUITE_P(EveryModel, EndToEndModel, ::testing::Range(0, kModelCount));

struct WriteCase {
    int model;
    bool someGroupsUnusable;  // INTL and the LMR/EXP group switched off: their rows are not written
};

class EndToEndWrite : public EndToEndRead, public ::testing::WithParamInterface<WriteCase> {};

// The result is checked twice: over the link, by a second session that can only vouch for the
// blocks of the read plan, and in the image the emulator saves, which is compared byte for byte.
TEST_P(EndToEndWrite, FullWriteLandsInTheRadioAndReadsBackAfterReconnecting) {
    const int model = GetParam().model;
    RadioData pc = ProgramData(model);
    if (GetParam().someGroupsUnusable) {
        pc.setup.UsableGroup[1].Usable = false;
        pc.setup.UsableGroup[3].Usable = false;
        pc.setup.ExpGroup.Usable = false;
    }
    const std::vector<uint8_t> radio = RandomRadioImage(model, pc.image[0xA8], 200 + model);
    StartEmulator({"--model", std::to_string(model), "--image", WriteImageFile(radio)});

    {
        // The block ends the first link's life before ReadSession builds another one on the same
        // port, clock and prompter.
        CloneLink link(Services(), pc, model);
        link.SetCaption("Program to Radio");
        ASSERT_TRUE(link.StartSync());
        ASSERT_TRUE(link.CheckRadioStatus());
        link.ReadDataChkModel("Program to Radio");
        ASSERT_FALSE(gErrorFlag);
        link.WriteData();
        EXPECT_FALSE(gErrorFlag);
        EXPECT_FALSE(gAbortFlag);
        EXPECT_FALSE(port.IsOpen());
    }
    // The bytes taken over from the radio before writing.
    EXPECT_EQ(pc.image[0x5A], radio[0x5A]);
    EXPECT_EQ(pc.image[0xA8] & 0x04, radio[0xA8] & 0x04);
    // ProgramData had filled this byte with 0xFF (0x1F8 is 504, and 504 % 7 is 0), so 0xA1 can
    // only have come from the write.
    EXPECT_EQ(pc.image[0x1F8], 0xA1);

    // What the radio should hold is its old image overlaid with the planned items. It must be
    // worked out after WriteData, which changes 0x5A, 0xA8 and 0x1F8 in pc.image before the blocks
    // go out.
    std::vector<uint8_t> expected = radio;
    for (const WriteItem& w : BuildWritePlan(pc.setup, pc.imageLast))
        for (int i = 0; i < w.length; ++i)
            expected[static_cast<size_t>(w.address + i)] = pc.image[static_cast<size_t>(w.address + i)];
    ASSERT_NE(expected, radio);
    // Makes sure that switching the groups off really shortens the plan; otherwise this case would
    // only repeat the one with all groups usable.
    if (GetParam().someGroupsUnusable) {
        ASSERT_LT(BuildWritePlan(pc.setup, pc.imageLast).size(),
                  BuildWritePlan(ProgramData(model).setup, pc.imageLast).size());
    }

    // A second connection on the same terminal reads the written bytes back.
    RadioData again = ProgramData(model);
    // The first session may have changed bit 2 of this byte to the radio's value, so the second
    // one starts from the byte as the write left it.
    again.image[0xA8] = pc.image[0xA8];
    const std::vector<uint8_t> read = ReadSession(again, model);
    // Only planned blocks are compared, because the rest of the copy holds the bytes of again and
    // not the radio's.
    for (int block : BuildReadPlan(again.imageLast))
        for (int a = block; a < block + kBlockSize; ++a)
            ASSERT_EQ(read[static_cast<size_t>(a)], expected[static_cast<size_t>(a)])
                << "byte 0x" << std::hex << a;

    EXPECT_TRUE(prompter.boxes.empty()) << ::testing::PrintToString(BoxTexts(prompter));
    ASSERT_EQ(emulator.Stop(), 0);
    // Covers the bytes outside the write plan as well: they must still be those the radio started
    // with.
    EXPECT_EQ(emulator.SavedImage(), expected);
}

// Model 5 has the 16K image and model 1 the 8K one. Model 5 appears twice, so the test name needs
// the group part to stay unique, as in Model5AllGroupsUsable and Model5SomeGroupsUnusable.
INSTANTIATE_TEST_SUITE_P(SixteenAndEightKilobytes, EndToEndWrite,
                         ::testing::Values(WriteCase{5, false}, WriteCase{1, false}, WriteCase{5, true}),
                         [](const ::testing::TestParamInfo<WriteCase>& info) {
                             return "Model" + std::to_string(info.param.model) +
                                    (info.param.someGroupsUnusable ? "SomeGroupsUnusable"
                                                                   : "AllGroupsUsable");
                         });

TEST_F(EndToEnd, TransferDialogReadsTheRadioIntoTheProgramsData) {
    RadioData radioData;
    NewDefaultImage(radioData, 5, BandExpansionCodes{});
    // Passing the image's own 0xA8 keeps its destination bits, so only the model code words and
    // the product byte are set here.
    Identify(radioData.image, 5, radioData.image[0xA8]);
    StartEmulator({"--model", "5"});  // the radio holds the new-data image of the model
    RadioData pc = ProgramData(5);
    pc.image[0xA8] = radioData.image[0xA8];

    // The last argument picks the operation: 0 reads from the radio, 2 is the DSC page's clear
    // request.
    TransferDialog dialog(Services(), pc, 5, 0);
    dialog.FormLoad();
    EXPECT_TRUE(dialog.OkClicked());
    EXPECT_TRUE(gTransferDone);
    ASSERT_FALSE(prompter.boxes.empty());
    EXPECT_EQ(prompter.boxes[0].text, "Complete!!");
    // Unlike ReadSession, which fills a copy, the dialog has put the bytes it read into pc itself
    // by now.
    for (int block : BuildReadPlan(pc.imageLast))
        for (int a = block; a < block + kBlockSize; ++a)
            ASSERT_EQ(pc.image[static_cast<size_t>(a)], radioData.image[static_cast<size_t>(a)]) << a;
    EXPECT_TRUE(dialog.QueryUnload());
    EXPECT_FALSE(port.IsOpen());
}

// One outcome of the clear request. The field closes is the value OkClicked must return, which is
// not the same as success: NotReady shows a box and still returns true.
struct ClearCase {
    const char* name;
    std::vector<std::string> args;
    std::vector<std::string> boxes;
    bool closes;
    bool checksModel;         // the model-check reads reach the radio
    uint16_t radioModelCode;  // the code words of the radio's image; 0: those of the model
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ClearCase. It makes failures show the case name rather than a dump of the struct.
void PrintTo(const ClearCase& c, std::ostream* os) {
    *os << c.name;
}

class EndToEndClear : public EndToEnd, public ::testing::WithParamInterface<ClearCase> {};

// The DSC page's clear request over the real serial code: it connects and checks the radio, and the
// radio's image is the same afterwards, with no write request in the emulator's log.
TEST_P(EndToEndClear, ClearRequestChecksTheRadioAndLeavesItsImage) {
    const ClearCase& c = GetParam();
    RadioData pc = ProgramData(0);
    std::vector<uint8_t> radio = RandomRadioImage(0, pc.image[0xA8], 300);
    // The code goes in high byte first, so 0x0154 becomes 0x01 followed by 0x54 at both addresses.
    // This must happen before the image file is written, since the emulator starts from that file.
    if (c.radioModelCode != 0) {
        int32_t a1 = 0, a2 = 0;
        GetModelCodeAddrs(0, a1, a2);
        for (int32_t a : {a1, a2}) {
            radio[static_cast<size_t>(a)] = static_cast<uint8_t>(c.radioModelCode >> 8);
            radio[static_cast<size_t>(a) + 1] = static_cast<uint8_t>(c.radioModelCode & 0xFF);
        }
    }
    std::vector<std::string> args = {"--model", "0", "--image", WriteImageFile(radio)};
    args.insert(args.end(), c.args.begin(), c.args.end());
    StartEmulator(args);
    const RadioData before = pc;

    TransferDialog dialog(Services(), pc, 0, 2);
    dialog.FormLoad();
    EXPECT_EQ(dialog.OkClicked(), c.closes);
    EXPECT_EQ(BoxTexts(prompter), c.boxes);
    // Stays false even when the radio is ready and matches, so a clear request does not count as a
    // finished transfer.
    EXPECT_FALSE(gTransferDone);
    EXPECT_EQ(pc, before);
    EXPECT_TRUE(dialog.QueryUnload());
    EXPECT_FALSE(port.IsOpen());

    ASSERT_EQ(emulator.Stop(), 0);
    EXPECT_EQ(emulator.SavedImage(), radio);
    const std::string log = emulator.LogText();
    // The connection and status requests are expected in every case. A radio that is not ready
    // ends the operation there, so the model-check reads are looked for only where checksModel is
    // set.
    EXPECT_NE(log.find("PC> ACMD:002"), std::string::npos);
    EXPECT_NE(log.find("PC> #KMPSR"), std::string::npos);
    EXPECT_EQ(log.find("PC> #KMPRD") != std::string::npos, c.checksModel) << log;
    // Searched without the "PC> " prefix, so a write request logged for either direction would be
    // found.
    EXPECT_EQ(log.find("#KMPWR"), std::string::npos) << log;
}

INSTANTIATE_TEST_SUITE_P(
    Outcomes, EndToEndClear,
    ::testing::Values(ClearCase{"ReadyAndMatching", {}, {}, true, true, 0},
                      ClearCase{"NotReady", {"--status", "02"}, {"Radio not ready!!"}, true, false, 0},
                      ClearCase{"AnotherModel", {}, {"ModelType Error !!"}, false, true, 0x0154}),
    [](const ::testing::TestParamInfo<ClearCase>& info) { return std::string(info.param.name); });

// One fault, set by emulator options, with the answers given to the boxes it brings up. The field
// completes is compared with gTransferDone and not with what OkClicked returns.
struct FaultCase {
    const char* name;
    std::vector<std::string> args;
    std::vector<MsgResult> answers;
    std::vector<std::string> boxes;  // the boxes shown, in order, up to the first not listed
    bool completes;
    const char* logged;  // what the emulator's log must hold; nullptr: nothing particular
};

void PrintTo(const FaultCase& c, std::ostream* os) {
    *os << c.name;
}

class EndToEndFault : public EndToEnd, public ::testing::WithParamInterface<FaultCase> {};

TEST_P(EndToEndFault, ReadFromRadioMeetsTheFaultAsTheRadioShowsIt) {
    const FaultCase& c = GetParam();
    std::vector<std::string> args = {"--model", "5"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    StartEmulator(args);
    RadioData pc;
    NewDefaultImage(pc, 5, BandExpansionCodes{});
    const Image before = pc.image;
    // Answers are queued before the dialog runs, in the order of the questions. Boxes that only
    // inform, such as "Complete!!", have none queued.
    for (MsgResult r : c.answers) prompter.Answer(r);

    TransferDialog dialog(Services(), pc, 5, 0);
    dialog.FormLoad();
    dialog.OkClicked();
    EXPECT_EQ(gTransferDone, c.completes);
    std::vector<std::string> shown = BoxTexts(prompter);
    // The size is checked first because resize would fill a list that is too short with empty
    // strings. Cutting it to the expected length ignores later boxes.
    ASSERT_GE(shown.size(), c.boxes.size()) << ::testing::PrintToString(shown);
    shown.resize(c.boxes.size());
    EXPECT_EQ(shown, c.boxes);
    if (!c.completes) {
        EXPECT_EQ(pc.image, before) << "a failed read leaves the data alone";
    }
    EXPECT_TRUE(dialog.QueryUnload());
    EXPECT_FALSE(port.IsOpen());
    // The emulator is stopped only after the dialog has closed the port, so exit code 0 shows that
    // it survived the disconnect.
    EXPECT_EQ(emulator.Stop(), 0) << "the emulator outlives the program's port";
    if (c.logged) {
        EXPECT_NE(emulator.LogText().find(c.logged), std::string::npos) << c.logged;
    }
}

// Some cases share a fault and differ in the answer. After the ERROR at block 10, Ok
// resynchronizes and the read completes, while Cancel ends in the communication error. With --busy
// 1 a single Retry is enough, and with --busy 5 Cancel at the first box gives up. LowerCaseHex is
// a variation the program must accept, so it expects a normal finish.
INSTANTIATE_TEST_SUITE_P(
    Faults, EndToEndFault,
    ::testing::Values(
        FaultCase{"NoEcho", {"--no-echo"}, {}, {"Communication Error!!"}, false, nullptr},
        FaultCase{"SilentRadio", {"--silent-after", "0"}, {}, {"Communication Error!!"}, false, "PC> P"},
        FaultCase{"SilenceInTheRead",
                  {"--silent-after", "20"},
                  {},
                  {"Communication Error!!"},
                  false,
                  "#KMPRD\\t0100\\t10"},
        FaultCase{
            "WrongChecksum", {"--bad-checksum-at", "10"}, {}, {"Communication Error!!"}, false, "PC> #CMDSM"},
        FaultCase{"ErrorThenResync",
                  {"--error-at", "10"},
                  {MsgResult::Ok},
                  {"confirm the synchronization of the communication", "Complete!!"},
                  true,
                  "RADIO> ERROR"},
        FaultCase{"ErrorDeclined",
                  {"--error-at", "10"},
                  {MsgResult::Cancel},
                  {"confirm the synchronization of the communication", "Communication Error!!"},
                  false,
                  nullptr},
        FaultCase{"BusyThenRetry",
                  {"--busy", "1"},
                  {MsgResult::Retry},
                  {"Radio is busy!!", "Complete!!"},
                  true,
                  "#KMPSD\\t01"},
        FaultCase{"BusyCancelled",
                  {"--busy", "5"},
                  {MsgResult::Cancel},
                  {"Radio is busy!!", "Radio not ready!!"},
                  false,
                  nullptr},
        FaultCase{"WrongModel", {"--model-code", "0x0154"}, {}, {"ModelType Error !!"}, false, nullptr},
        FaultCase{"LowerCaseHex", {"--lower-case-hex"}, {}, {"Complete!!"}, true, nullptr}),
    [](const ::testing::TestParamInfo<FaultCase>& info) { return std::string(info.param.name); });

}  // namespace
