// Raw image files: the ".hex" export and import of the service mode and the template images, with every
// check a loaded image must pass.
#include <gtest/gtest.h>

#include <string>

#include "files/ImageFiles.h"
#include "model/Codec.h"
#include "model/ErrorLog.h"
#include "model/NewData.h"
#include "model/Plans.h"
#include "model/Rules.h"
#include "platform/Platform.h"
#include "platform/testing/FakeClock.h"
#include "platform/testing/FakePrompter.h"
#include "tests/files/TempFolder.h"
#include "tests/model/ExpectedModels.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono;
using expected_models::Expected;
using expected_models::ExpectedModel;
using expected_models::kExpectedModels;
// Fixed, so that the images built and encoded here do not depend on the day of the run.
constexpr year_month_day kToday{year(2026), June, day(15)};
constexpr const char* kTitle = "PC Program for KV510 Series";

// The functions under test report through global flags, the error log and message boxes. The
// fixture points the log into its own folder and collects the boxes in prompter.
class ImageFilesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ResetProgramState();
        gAppTitle = kTitle;
        // Export and import do nothing without this switch, so it is on for each test and turned
        // off only where that is tested.
        gDebugMode = true;
        InitChannelPlan();
        LoadWxPlan();
        InstallClock(&clock);
        SetErrLogFolders(dir.Path(), dir.Path());
    }
    // The clock and the folder end with the fixture, so the globals that refer to them are cleared
    // first.
    void TearDown() override {
        InstallClock(nullptr);
        SetErrLogFolders({}, {});
    }
    // The product byte at 0x3FF2 is still FF here. A test that wants model 5 to accept the image
    // must set it to 2.
    static RadioData NewData(int model) {
        RadioData d;
        BuildNewData(d, model, BandExpansionCodes{}, kToday);
        SetDestinationBits(d.image, 1);
        return d;
    }
    // The raw file of an image: its first imageLast + 1 bytes.
    static std::string FileOf(const RadioData& d) {
        // imageLast is the last index, not the size: 8191 for the 8 KB model gives a file of 8192
        // bytes.
        return std::string(reinterpret_cast<const char*>(d.image.data()),
                           static_cast<size_t>(d.imageLast) + 1);
    }
    // The log grows during a test, so a test that expects no new entry compares it with an earlier
    // copy.
    std::string ErrLog() const { return TempFolder::Read(dir / "err.log"); }

    TempFolder dir;
    FakeClock clock;
    FakePrompter prompter;
};

TEST_F(ImageFilesTest, ExportThenImportGivesTheSameImage) {
    for (int model = 0; model < kModelCount; ++model) {
        SCOPED_TRACE("model " + std::to_string(model));
        RadioData d = NewData(model);
        d.image[0x3FF2] = 2;  // as the radio's own images hold it
        d.chUsa[32].ChTag = "HARBOUR";
        d.chExp[2].Enable = true;
        d.chExp[2].LmrExp = true;
        d.chExp[2].Rxfreq = 158.1;
        const fs::path path = dir / ("export" + std::to_string(model) + ".hex");

        ASSERT_TRUE(ExportHexImage(path, d, model, kToday, prompter));
        const std::string file = TempFolder::Read(path);
        ASSERT_EQ(file, FileOf(d));  // the exported form stays in the image
        EXPECT_EQ(file.size(), static_cast<size_t>(Expected(model).imageSize));
        unsigned sum = 0;
        for (int i = 0x42; i <= 0x5E; ++i) sum += static_cast<uint8_t>(file[i]);
        EXPECT_EQ(static_cast<uint8_t>(file[0x5F]), sum & 0xFF);

        RadioData e = NewData(model);
        e.chUsa[32].ChTag = "OTHER";
        gCurrentFile.clear();
        ASSERT_TRUE(ImportHexImage(path, e, model, prompter));
        EXPECT_EQ(FileOf(e), file);
        EXPECT_EQ(gCurrentFile, path.string());
        EXPECT_EQ(e.chUsa[32].ChTag, Expected(model).channelNamesInImage ? "HARBOUR" : "OTHER");
        EXPECT_EQ(e.chExp[2].Rxfreq, 158.1);
    }
    EXPECT_TRUE(prompter.boxes.empty());
}

// One way to spoil a valid file. damage is a plain function pointer, so the lambdas in the table
// cannot capture anything.
struct Refusal {
    const char* name;
    int model;
    void (*damage)(std::string& file);
    std::vector<std::string> boxes;  // the texts shown, in order
};

// The size is tested first, and a wrong one ends the import with a single box. With the right size
// both the code words and the product byte are tested, so one file can give two boxes. For model 5
// the code words stand at 0x40 and 0x3FFE, and both must fit: spoiling either one is enough for a
// refusal.
const Refusal kRefusals[] = {
    {"one byte short", 5, [](std::string& f) { f.pop_back(); }, {"bad file!!"}},
    {"one byte long", 5, [](std::string& f) { f.push_back('\0'); }, {"bad file!!"}},
    {"empty file", 5, [](std::string& f) { f.clear(); }, {"bad file!!"}},
    {"16 KB file for the 8 KB model", 1, [](std::string& f) { f.resize(16384, '\xFF'); }, {"bad file!!"}},
    {"wrong first code word", 5, [](std::string& f) { f[0x41] = 0x00; }, {"ModelType Error !!"}},
    {"wrong second code word", 5, [](std::string& f) { f[0x3FFF] = 0x00; }, {"ModelType Error !!"}},
    {"image of another model",
     4,
     [](std::string& f) { f[0x41] = f[0x3FFF] = '\xFE'; },
     {"ModelType Error !!"}},
    {"wrong product byte", 5, [](std::string& f) { f[0x3FF2] = 3; }, {"ProductType Error !!"}},
    {"wrong code and product",
     5,
     [](std::string& f) {
         // Here the first byte of the code word is spoiled, where the earlier cases spoil the
         // second, so both bytes count.
         f[0x40] = 0x12;
         f[0x3FF2] = 3;
     },
     {"ModelType Error !!", "ProductType Error !!"}},
    {"8 KB image without its second code word",
     1,
     [](std::string& f) { f[0x1FFE] = '\xFF'; },
     {"ModelType Error !!"}},
    {"model 0 image with neither second code word",
     0,
     [](std::string& f) { f[0x1FFE] = f[0x1FFF] = f[0x3FFE] = f[0x3FFF] = '\xFF'; },
     {"ModelType Error !!"}},
};

// Each file is valid until damage runs, so the refusal has one known cause. The record and the
// current file name must come out as they went in.
TEST_F(ImageFilesTest, ImportRefusesFilesThatFailTheirChecks) {
    for (const Refusal& r : kRefusals) {
        SCOPED_TRACE(r.name);
        RadioData source = NewData(r.model);
        source.image[0x3FF2] = 2;
        std::string file = FileOf(source);
        r.damage(file);
        const fs::path path = dir.Write("bad.hex", file);

        // The boxes and flags are shared by the rounds of the loop and must be cleared, or an
        // earlier case could satisfy a later one.
        prompter.boxes.clear();
        gErrorFlag = false;
        gCurrentFile = "before.dat";
        RadioData d = NewData(r.model);
        const RadioData before = d;
        EXPECT_FALSE(ImportHexImage(path, d, r.model, prompter));
        EXPECT_EQ(d, before);
        EXPECT_EQ(gCurrentFile, "before.dat");
        ASSERT_EQ(prompter.boxes.size(), r.boxes.size());
        for (size_t i = 0; i < r.boxes.size(); ++i) {
            EXPECT_EQ(prompter.boxes[i].text, r.boxes[i]);
            EXPECT_EQ(prompter.boxes[i].icon, MsgIcon::Critical);
            // A wrong size is reported under the program title, a failed identity check under the
            // title of reading from the radio.
            EXPECT_EQ(prompter.boxes[i].title, r.boxes[i] == "bad file!!" ? kTitle : "Read from Radio");
        }
        // The flag is checked just for the identity errors; for a wrong size this test leaves it
        // open.
        if (r.boxes[0] != "bad file!!") {
            EXPECT_TRUE(gErrorFlag);
        }
    }
}

TEST_F(ImageFilesTest, ChecksTheModelsAndProductBytesTheyAreFor) {
    // Where the readers take the second code word from another place than the image's last two bytes, the
    // word is accepted at either place.
    for (const ExpectedModel& m : kExpectedModels) {
        if (m.fileCodeWord2At == m.imageSize - 2) continue;
        const int model = m.index;
        RadioData end = NewData(model);
        std::string atEnd = FileOf(end);
        std::string atHalf = atEnd;
        const size_t other = static_cast<size_t>(m.fileCodeWord2At),
                     last = static_cast<size_t>(m.imageSize - 2);
        atHalf[other] = atHalf[last];
        atHalf[other + 1] = atHalf[last + 1];
        atHalf[last] = atHalf[last + 1] = '\xFF';
        for (const std::string& file : {atEnd, atHalf}) {
            ImageIdentity id = CheckImageIdentity(
                std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(file.data()), file.size()), model);
            EXPECT_TRUE(id.modelOk) << "model " << model;
        }
    }
    // Only model 5 tests the product byte; the 8 KB image has none.
    RadioData m4 = NewData(4);
    m4.image[0x3FF2] = 3;
    EXPECT_TRUE(ReadHexFileAs(dir.Write("m4.hex", FileOf(m4)), m4, 4, prompter));
    RadioData m5 = NewData(5);
    m5.image[0x3FF2] = 2;
    EXPECT_TRUE(ReadHexFileAs(dir.Write("m5.hex", FileOf(m5)), m5, 5, prompter));
    RadioData m1 = NewData(1);
    EXPECT_TRUE(ReadHexFileAs(dir.Write("m1.hex", FileOf(m1)), m1, 1, prompter));
    EXPECT_TRUE(prompter.boxes.empty());
}

// The two cases differ in one flag: with the switch off the calls return without a trace, while an
// empty path also sets gAbortFlag.
TEST_F(ImageFilesTest, WithoutTheServiceSwitchOrWithoutAPathNothingHappens) {
    RadioData d = NewData(5);
    d.image[0x3FF2] = 2;
    // The file would pass every check, so only the switch or the empty path can stop the import.
    const fs::path path = dir.Write("ok.hex", FileOf(d));
    const RadioData before = d;
    gDebugMode = false;
    EXPECT_FALSE(ExportHexImage(dir / "new.hex", d, 5, kToday, prompter));
    EXPECT_FALSE(ImportHexImage(path, d, 5, prompter));
    EXPECT_FALSE(fs::exists(dir / "new.hex"));
    EXPECT_EQ(d, before);
    EXPECT_FALSE(gAbortFlag);

    gDebugMode = true;
    EXPECT_FALSE(ExportHexImage("", d, 5, kToday, prompter));
    EXPECT_TRUE(gAbortFlag);
    // Cleared between the calls, so that the import has to set it by itself.
    gAbortFlag = false;
    EXPECT_FALSE(ImportHexImage("", d, 5, prompter));
    EXPECT_TRUE(gAbortFlag);
    EXPECT_EQ(d, before);
    EXPECT_TRUE(prompter.boxes.empty());
}

// A file that cannot be read sets both flags, shows an exclamation box and writes the routine's
// name to the log. A file that was read but refused shows a critical box instead.
TEST_F(ImageFilesTest, UnreadableAndUnwritableFilesAreReportedAndLogged) {
    RadioData d = NewData(5);
    const RadioData before = d;
    EXPECT_FALSE(ImportHexImage(dir / "missing.hex", d, 5, prompter));
    EXPECT_EQ(d, before);
    EXPECT_TRUE(gErrorFlag);
    EXPECT_TRUE(gAbortFlag);
    ASSERT_EQ(prompter.boxes.size(), 1u);
    EXPECT_EQ(prompter.boxes[0].text, "FileRead Error!!");
    EXPECT_EQ(prompter.boxes[0].icon, MsgIcon::Exclamation);
    EXPECT_EQ(prompter.boxes[0].title, kTitle);
    EXPECT_NE(ErrLog().find("frmMain.ReadHexFileAs -> "), std::string::npos);

    prompter.boxes.clear();
    gAbortFlag = false;
    // A folder that is not empty stands at the target path, so no file can take its place and the
    // save has to fail.
    const fs::path folder = dir / "a folder.hex";
    fs::create_directories(folder / "inside");
    EXPECT_FALSE(SaveHexFileAs(folder, d, prompter));
    EXPECT_TRUE(gAbortFlag);
    // The busy state must end on the failing path too.
    EXPECT_FALSE(gBusy);
    ASSERT_EQ(prompter.boxes.size(), 1u);
    EXPECT_EQ(prompter.boxes[0].text, "FileSave Error!!");
    EXPECT_EQ(prompter.boxes[0].icon, MsgIcon::Exclamation);
    EXPECT_NE(ErrLog().find("frmMain.SaveHexFileAs -> "), std::string::npos);
    // The failed save must not have cleared the way by deleting what was there.
    EXPECT_TRUE(fs::is_directory(folder / "inside"));
}

// The old file has 20000 bytes and the new one 8192, so a tail left from the old file would show.
// The count of one shows that no helper file stays behind.
TEST_F(ImageFilesTest, SavingOverAnOldFileReplacesItWhole) {
    RadioData d = NewData(1);
    const fs::path path = dir.Write("old.hex", std::string(20000, 'x'));
    ASSERT_TRUE(SaveHexFileAs(path, d, prompter));
    EXPECT_EQ(TempFolder::Read(path), FileOf(d));
    EXPECT_EQ(dir.Count(), 1);
}

// ---- Template images ----

TEST_F(ImageFilesTest, TemplateNamesCarryTheModelSuffix) {
    // The suffix depends on the model: 5 gives "_01FE", 0 gives "_1C20".
    EXPECT_EQ(TemplateFileName("KV510-usa", 5), "KV510-usa_01FE.ini");
    EXPECT_EQ(TemplateFileName("Europe", 0), "Europe_1C20.ini");
    dir.Write("Europe_01fe.INI", "x");
    // The result carries the spelling found in the folder, not the one asked for, so it can be
    // opened where case matters.
    EXPECT_EQ(FindFileIgnoringCase(dir.Path(), "EUROPE_01FE.ini"), dir / "Europe_01fe.INI");
    EXPECT_EQ(FindFileIgnoringCase(dir.Path(), "Asia_01FE.ini"), fs::path());
    // The name is matched against the entries of the folder itself, so a name with a path part
    // finds nothing.
    EXPECT_EQ(FindFileIgnoringCase(dir.Path(), "../Europe_01fe.INI"), fs::path());
}

TEST_F(ImageFilesTest, AFoundTemplateIsLoadedAndDecoded) {
    RadioData t = NewData(5);
    t.chUsa[32].ChTag = "TEMPLATE";
    t.chCan[10].Enable = false;
    // Encoding carries the two edits into the image; the bytes set after it are part of the file
    // as well.
    EncodeImage(t, 5, kToday);
    t.image[0x3FF2] = 2;
    SetDestinationBits(t.image, 0);
    const fs::path path = dir.Write("Region_01FE.ini", FileOf(t));

    // gErrorFlag starts as true to show that a good load clears it, and gBusy must return to the
    // value it had, not simply to false.
    for (bool busy : {false, true}) {
        RadioData d = NewData(5);
        gBusy = busy;
        gErrorFlag = true;
        ASSERT_TRUE(FileReadIni(path, d, 5));
        EXPECT_EQ(gBusy, busy);  // new data may be under construction around the load
        EXPECT_FALSE(gErrorFlag);
        EXPECT_EQ(d.image, t.image);
        EXPECT_EQ(d.chUsa[32].ChTag, "TEMPLATE");
        EXPECT_FALSE(d.chCan[10].Enable);
    }
    EXPECT_TRUE(prompter.boxes.empty());
    // The pauses go through the fake clock, which adds them up: 1000 ms for each of the two loads.
    EXPECT_EQ(clock.sleptMs, 2 * 1000);  // two pauses per load
}

// The ways to fail differ in their flags: a missing file sets both and is logged, a wrong size
// sets neither, a failed identity check sets only gErrorFlag and is not logged.
TEST_F(ImageFilesTest, MissingWrongSizedAndBrokenTemplatesFailSilently) {
    RadioData d = NewData(5);
    const RadioData before = d;

    EXPECT_FALSE(FileReadIni(dir / "Nowhere_01FE.ini", d, 5));
    EXPECT_TRUE(gErrorFlag);
    EXPECT_TRUE(gAbortFlag);
    EXPECT_NE(ErrLog().find("frmMain.FileReadIni -> "), std::string::npos);

    // Cleared first, because the missing file has just set both and the next check expects
    // neither.
    gErrorFlag = gAbortFlag = false;
    EXPECT_FALSE(FileReadIni(dir.Write("Short_01FE.ini", std::string(16000, '\0')), d, 5));
    EXPECT_FALSE(gErrorFlag);
    EXPECT_FALSE(gAbortFlag);

    // A model 4 image has the size that model 5 expects, so it passes the size test and fails on
    // its code words.
    RadioData other = NewData(4);
    const std::string logBefore = ErrLog();
    EXPECT_FALSE(FileReadIni(dir.Write("Broken_01FE.ini", FileOf(other)), d, 5));
    EXPECT_TRUE(gErrorFlag);
    EXPECT_FALSE(gAbortFlag);
    EXPECT_FALSE(gBusy);
    EXPECT_EQ(ErrLog(), logBefore);

    RadioData noProduct = NewData(5);  // a new image's product byte is FF
    EXPECT_FALSE(FileReadIni(dir.Write("NoProduct_01FE.ini", FileOf(noProduct)), d, 5));
    EXPECT_TRUE(gErrorFlag);

    // One comparison at the end covers the four failed loads, since d was passed to each of them.
    EXPECT_EQ(d, before);
    EXPECT_TRUE(prompter.boxes.empty());
}

}  // namespace
