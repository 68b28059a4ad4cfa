/*
 * Drives WriteErrLog against a scratch directory and a fixed clock, then compares err.log byte for
 * byte. The debug switch, the clock and the two log folders are process-wide, so the fixture sets
 * them before each test and undoes them afterwards. The program folder is created and the user
 * folder is not, so the mere existence of the latter shows that the fallback was taken. The last
 * test unsets both folders and therefore works beside the test executable instead of in the
 * scratch directory.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <future>
#include <iterator>
#include <string>

#include "model/ErrorLog.h"
#include "model/State.h"
#include "platform/Platform.h"
#include "platform/testing/FakeClock.h"

namespace fs = std::filesystem;

namespace {

// Binary mode keeps the "\r\n" endings visible. A file that cannot be opened reads as an empty
// string, so a missing log shows up as a failed comparison.
std::string ReadAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Opening this way truncates, so the text replaces earlier content.
void WriteAll(const fs::path& p, const std::string& text) {
    std::ofstream out(p, std::ios::binary);
    out << text;
}

class ErrorLogTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Comes first so that the reset cannot undo the folders, clock and switch set below.
        ResetProgramState();
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The process id and test name keep test processes running at the same time out of each
        // other's directories.
        root = fs::temp_directory_path() / ("km_errlog_" + std::to_string(::getpid()) + "_" + info->name());
        fs::remove_all(root);
        fs::create_directories(root / "program");
        programFolder = root / "program";
        userFolder = root / "user" / "KM704";
        SetErrLogFolders(programFolder, userFolder);
        clock.SetDate(2026, 12, 18);
        clock.wall.hour = 14;
        clock.wall.minute = 5;
        // Minute 5 and second 9 make zero padding visible in the expected 14:05:09.
        clock.wall.second = 9;
        InstallClock(&clock);
        gDebugMode = true;
    }
    void TearDown() override {
        // The installed pointer refers to a member of this fixture, so it must be withdrawn before
        // the fixture is destroyed.
        InstallClock(nullptr);
        SetErrLogFolders({}, {});
        ResetProgramState();
        fs::remove_all(root);
    }

    fs::path root, programFolder, userFolder;
    FakeClock clock;
};

TEST_F(ErrorLogTest, NothingIsWrittenWithoutTheServiceSwitch) {
    gDebugMode = false;
    WriteErrLog("frmRadio102.PortOpen", 8002, "Port already open");
    WriteErrLog("frmMain.SaveFileAs", "x");
    EXPECT_FALSE(fs::exists(programFolder / "err.log"));
    EXPECT_FALSE(fs::exists(userFolder));
}

TEST_F(ErrorLogTest, LineLayout) {
    WriteErrLog("frmRadio102.PortOpen", 8002, "D");
    // The error number and its text are joined with no separator: 8002 and "D" become "8002D".
    EXPECT_EQ(ReadAll(programFolder / "err.log"), "2026-12-18,14:05:09:frmRadio102.PortOpen -> 8002D\r\n");
}

TEST_F(ErrorLogTest, NegativeNumbersAndSingleDigitTimesKeepTheirForm) {
    clock.SetDate(2027, 1, 2);
    clock.wall.hour = 0;
    clock.wall.minute = 0;
    clock.wall.second = 3;
    WriteErrLog("frmMain.ReadHexFileAs", -2147467259, "Unspecified error");
    EXPECT_EQ(ReadAll(programFolder / "err.log"),
              "2027-01-02,00:00:03:frmMain.ReadHexFileAs -> -2147467259Unspecified error\r\n");
}

TEST_F(ErrorLogTest, LinesAreAppendedInOrderAfterEarlierContent) {
    WriteAll(programFolder / "err.log", "earlier line\r\n");
    WriteErrLog("frmRadio102.ReadData", 1, "first");
    // 61,000 ms takes 14:05:09 to 14:06:10, carrying the seconds into the minute.
    clock.Advance(61'000);
    // The form without a number writes its text straight after the arrow, so "2second" looks like
    // number 2 with text "second".
    WriteErrLog("frmRadio102.WriteData", "2second");
    EXPECT_EQ(ReadAll(programFolder / "err.log"),
              "earlier line\r\n"
              "2026-12-18,14:05:09:frmRadio102.ReadData -> 1first\r\n"
              "2026-12-18,14:06:10:frmRadio102.WriteData -> 2second\r\n");
    EXPECT_FALSE(fs::exists(userFolder));
}

TEST_F(ErrorLogTest, UnwritableProgramFolderFallsBackToTheUserFolder) {
    // A regular file stands for a folder nobody can write to (permissions do not stop root).
    fs::path notAFolder = root / "program.exe";
    WriteAll(notAFolder, "binary");
    SetErrLogFolders(notAFolder, userFolder);
    WriteErrLog("frmMain.FileReadIni", 53, "File not found");
    // The second call finds the user folder already made by the first and must append to the log
    // there.
    WriteErrLog("frmMain.FileReadIni", 54, "Bad file mode");
    EXPECT_EQ(ReadAll(userFolder / "err.log"),
              "2026-12-18,14:05:09:frmMain.FileReadIni -> 53File not found\r\n"
              "2026-12-18,14:05:09:frmMain.FileReadIni -> 54Bad file mode\r\n");
    EXPECT_EQ(ReadAll(notAFolder), "binary");
}

TEST_F(ErrorLogTest, NoUsableFolderIsASilentNoOp) {
    fs::path notAFolder = root / "program.exe";
    WriteAll(notAFolder, "binary");
    // Both paths lead through a regular file, so neither folder can be created or opened.
    SetErrLogFolders(notAFolder, notAFolder / "KM704");
    EXPECT_NO_THROW(WriteErrLog("frmRadio102.PortInit", 8002, "D"));
    EXPECT_EQ(ReadAll(notAFolder), "binary");
    EXPECT_EQ(std::distance(fs::directory_iterator(root), fs::directory_iterator()), 2);  // program, .exe
}

TEST_F(ErrorLogTest, AnErrLogThatIsNoRegularFileIsNeverOpenedAndTheUserFolderIsUsed) {
    const fs::path pipe = programFolder / "err.log";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0644), 0);
    // Opening a pipe for writing blocks until a reader appears, so the call runs on its own thread
    // with a time limit.
    auto done = std::async(std::launch::async, [] { WriteErrLog("frmMain.SaveFileAs", 75, "E"); });
    const bool finished = done.wait_for(std::chrono::seconds(10)) == std::future_status::ready;
    if (!finished) {
        // Let a writer stuck in opening the pipe go, so the test ends.
        int reader = ::open(pipe.c_str(), O_RDONLY | O_NONBLOCK);
        // The reader stays open until the writer has returned; the future's destructor would
        // otherwise wait for a stuck thread.
        done.wait();
        ::close(reader);
    }
    EXPECT_TRUE(finished) << "the log blocked on a pipe";
    EXPECT_TRUE(fs::is_fifo(pipe));
    EXPECT_EQ(ReadAll(userFolder / "err.log"), "2026-12-18,14:05:09:frmMain.SaveFileAs -> 75E\r\n");

    // A pipe with a reader is refused as well: nothing is written into it.
    int reader = ::open(pipe.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    WriteErrLog("frmMain.SaveFileAs", 76, "F");
    char buf[64];
    // Zero means no writer and -1 an error such as an empty pipe; a positive count would mean log
    // text got in.
    EXPECT_LE(::read(reader, buf, sizeof buf), 0);
    ::close(reader);
    EXPECT_EQ(ReadAll(userFolder / "err.log"),
              "2026-12-18,14:05:09:frmMain.SaveFileAs -> 75E\r\n"
              "2026-12-18,14:05:09:frmMain.SaveFileAs -> 76F\r\n");
}

TEST_F(ErrorLogTest, UnsetFoldersMeanTheExecutablesFolder) {
    SetErrLogFolders({}, {});
    fs::path log = fs::read_symlink("/proc/self/exe").parent_path() / "err.log";
    // The executable's folder is not scratch space, so an existing log is remembered and put back.
    bool existed = fs::exists(log);
    std::string before = existed ? ReadAll(log) : "";
    WriteErrLog("frmMain.SaveHexFileAs", 75, "Path/File access error");
    std::string after = ReadAll(log);
    if (existed) {
        WriteAll(log, before);
    } else {
        fs::remove(log);
    }
    // Without an earlier log, before is empty and the new line must be the whole content.
    EXPECT_EQ(after, before + "2026-12-18,14:05:09:frmMain.SaveHexFileAs -> 75Path/File access error\r\n");
}

}  // namespace
