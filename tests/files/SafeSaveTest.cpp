// Saving a file over an old one: through symbolic links, with the old file's mode and owner, refusing a
// file nobody may write, durable on the disk, and with names as long as the folder allows.
#include <dlfcn.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <filesystem>
#include <string>
#include <vector>

#include "files/FileIo.h"
#include "files/ImageFiles.h"
#include "model/ErrorLog.h"
#include "model/Records.h"
#include "model/State.h"
#include "platform/Platform.h"
#include "platform/testing/FakeClock.h"
#include "platform/testing/FakePrompter.h"
#include "tests/files/TempFolder.h"

namespace fs = std::filesystem;

namespace {

// Every fsync of the program is recorded while a test watches a target: what was synced and what the
// target held at that moment.
struct SyncCall {
    // True for a directory, taken from fstat on the descriptor. It is also false when fstat fails.
    bool folder;
    fs::path path;
    std::string targetBytes;
};
// Recording is on only while this is not null. It points at a vector local to the test, so it must
// be null again before that vector goes out of scope.
std::vector<SyncCall>* gSyncCalls = nullptr;
fs::path gWatchedTarget;

}  // namespace

// Having the C library's name and signature, this definition takes the place of fsync for the
// whole test program. The real function is looked up with RTLD_NEXT, because calling fsync by name
// here would call this function again without end.
extern "C" int fsync(int fd) {
    using Fn = int (*)(int);
    static Fn real = reinterpret_cast<Fn>(dlsym(RTLD_NEXT, "fsync"));
    if (gSyncCalls) {
        struct stat st {};
        char buf[PATH_MAX];
        const std::string link = "/proc/self/fd/" + std::to_string(fd);
        // readlink adds no closing NUL, so the path is built from the returned length. A failure
        // returns -1 and gives an empty path.
        ssize_t n = readlink(link.c_str(), buf, sizeof buf);
        // The target is read before the real sync runs, so the record shows whether the
        // replacement had already happened at that point.
        gSyncCalls->push_back({fstat(fd, &st) == 0 && S_ISDIR(st.st_mode),
                               fs::path(std::string(buf, n > 0 ? static_cast<size_t>(n) : 0)),
                               TempFolder::Read(gWatchedTarget)});
    }
    return real(fd);
}

namespace {

// lstat does not follow a link, so the mode is that of the name itself. The mask 07777 drops the
// file type and keeps the permission, set-id and sticky bits.
mode_t ModeOf(const fs::path& p) {
    struct stat st {};
    EXPECT_EQ(lstat(p.c_str(), &st), 0) << p;
    return st.st_mode & 07777;
}

class SafeSaveTest : public ::testing::Test {
  protected:
    // The error is cleared first, so that a number left by an earlier save cannot satisfy a check
    // on this one.
    bool Save(const fs::path& p, std::string_view bytes) {
        err = {};
        return WriteFileReplacing(p, bytes, &err);
    }
    TempFolder dir;
    FileError err;
};

TEST_F(SafeSaveTest, SavingThroughASymbolicLinkReplacesTheFileItNamesAndKeepsTheLink) {
    fs::create_directories(dir / "links");
    fs::create_directories(dir / "real");
    const fs::path real = dir / "real" / "boat.dat";
    struct Case {
        const char* what;
        fs::path link;
        fs::path pointsTo;
    };
    // The order matters: "chain.dat" points to "rel.dat", which the first case creates and which
    // must still be a link when the third case runs.
    const Case cases[] = {
        {"relative, other folder", dir / "links" / "rel.dat", "../real/boat.dat"},
        {"absolute", dir / "links" / "abs.dat", real},
        {"link to a link", dir / "links" / "chain.dat", "rel.dat"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        dir.Write("real/boat.dat", "old");
        fs::create_symlink(c.pointsTo, c.link);
        ASSERT_TRUE(Save(c.link, c.what)) << err.description;
        ASSERT_TRUE(fs::is_symlink(c.link));
        // For the chain this must still read "rel.dat"; a save that rewrote the link to name the
        // final file would fail here.
        EXPECT_EQ(fs::read_symlink(c.link), c.pointsTo);
        EXPECT_EQ(TempFolder::Read(real), c.what);
        // The new file was written beside the real one: nothing is left in either folder.
        EXPECT_EQ(std::distance(fs::directory_iterator(dir / "real"), {}), 1);
    }
    // The three links of the cases and no other entry.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir / "links"), {}), 3);

    // A link to a file not there yet creates that file.
    fs::create_symlink("later.dat", dir / "dangling.dat");
    ASSERT_TRUE(Save(dir / "dangling.dat", "new")) << err.description;
    EXPECT_TRUE(fs::is_symlink(dir / "dangling.dat"));
    EXPECT_EQ(TempFolder::Read(dir / "later.dat"), "new");
}

TEST_F(SafeSaveTest, LinksInALoopAndTargetsThatAreNoFileAreRefusedAndLeftAsTheyAre) {
    fs::create_symlink("b.dat", dir / "a.dat");
    fs::create_symlink("a.dat", dir / "b.dat");
    // Following a.dat leads to b.dat and back again, so resolving the name has to end with ELOOP
    // instead of running forever.
    EXPECT_FALSE(Save(dir / "a.dat", "x"));
    EXPECT_EQ(err.number, ELOOP);
    ASSERT_TRUE(fs::is_symlink(dir / "a.dat") && fs::is_symlink(dir / "b.dat"));
    EXPECT_EQ(fs::read_symlink(dir / "a.dat"), "b.dat");
    EXPECT_EQ(fs::read_symlink(dir / "b.dat"), "a.dat");

    // A pipe, and a link to one, must never be replaced by a plain file.
    ASSERT_EQ(mkfifo((dir / "pipe.dat").c_str(), 0644), 0);
    fs::create_symlink("pipe.dat", dir / "to pipe.dat");
    // Opening a pipe for writing normally waits for a reader, so the save must find out what the
    // name is before it opens it.
    for (const char* name : {"pipe.dat", "to pipe.dat"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(Save(dir / name, "x"));
        EXPECT_NE(err.number, 0);
        EXPECT_FALSE(err.description.empty());
    }
    EXPECT_TRUE(fs::is_fifo(dir / "pipe.dat"));
    EXPECT_TRUE(fs::is_symlink(dir / "to pipe.dat"));
    // The two looped links, the pipe and the link to it; a refused save adds no temporary file.
    EXPECT_EQ(dir.Count(), 4);
}

TEST_F(SafeSaveTest, TheOldFilesModeAndOwnerAreKept) {
    // Each of these modes has at least one write bit, so the save is allowed. The next test but
    // one covers modes with none.
    for (mode_t mode : {0600, 0640, 0604, 0660, 0755, 0200}) {
        SCOPED_TRACE(mode);
        const fs::path p = dir.Write("kept.dat", "old");
        ASSERT_EQ(chmod(p.c_str(), mode), 0);
        ASSERT_TRUE(Save(p, "new")) << err.description;
        EXPECT_EQ(ModeOf(p), mode);
        EXPECT_EQ(TempFolder::Read(p), "new");
    }

    // A new file gets the usual mode under the user's mask.
    const mode_t oldMask = umask(027);
    const bool saved = Save(dir / "fresh.dat", "new");
    umask(oldMask);
    ASSERT_TRUE(saved) << err.description;
    EXPECT_EQ(ModeOf(dir / "fresh.dat"), 0640u);

    const fs::path owned = dir.Write("owned.dat", "old");
    // Giving a file to another user normally needs the superuser. For other users the test ends
    // here as skipped, after the mode checks above have run.
    if (chown(owned.c_str(), 4321, 4322) != 0) GTEST_SKIP() << "files cannot be given away here";
    ASSERT_TRUE(Save(owned, "new")) << err.description;
    struct stat st {};
    ASSERT_EQ(stat(owned.c_str(), &st), 0);
    EXPECT_EQ(st.st_uid, 4321u);
    EXPECT_EQ(st.st_gid, 4322u);
    EXPECT_EQ(dir.Count(), 3);
}

TEST_F(SafeSaveTest, AFileWithoutAnyWriteBitIsRefusedEvenForTheSuperuser) {
    // None of these modes has a bit of 0222 set. The superuser passes the system's own access
    // check regardless, so the refusal has to come from looking at the mode bits.
    for (mode_t mode : {0444, 0400, 0555, 0000}) {
        SCOPED_TRACE(mode);
        const fs::path p = dir.Write("locked.dat", "old");
        ASSERT_EQ(chmod(p.c_str(), mode), 0);
        EXPECT_FALSE(Save(p, "new"));
        EXPECT_EQ(err.number, EACCES);
        EXPECT_FALSE(err.description.empty());
        EXPECT_EQ(TempFolder::Read(p), "old");
        EXPECT_EQ(ModeOf(p), mode);
        EXPECT_EQ(dir.Count(), 1);
        // An ordinary user could not write "old" into the file again in the next round without
        // this.
        ASSERT_EQ(chmod(p.c_str(), 0600), 0);
    }
}

TEST_F(SafeSaveTest, TheHexSaveOfAReadOnlyFileShowsTheFailureAndKeepsTheFile) {
    ResetProgramState();
    FakeClock clock;
    InstallClock(&clock);
    SetErrLogFolders(dir.Path(), dir.Path());
    gDebugMode = true;
    FakePrompter prompter;
    const fs::path p = dir.Write("locked.hex", "old image");
    ASSERT_EQ(chmod(p.c_str(), 0444), 0);
    EXPECT_FALSE(SaveHexFileAs(p, RadioData{}, prompter));
    // The clock is a local object, so it is taken out again before the checks, where a failing
    // ASSERT would return early.
    InstallClock(nullptr);
    SetErrLogFolders({}, {});
    ASSERT_EQ(prompter.boxes.size(), 1u);
    EXPECT_EQ(prompter.boxes[0].text, "FileSave Error!!");
    EXPECT_TRUE(gAbortFlag);
    EXPECT_EQ(TempFolder::Read(p), "old image");
    EXPECT_NE(TempFolder::Read(dir / "err.log").find("frmMain.SaveHexFileAs -> 13"), std::string::npos);
    ResetProgramState();
}

TEST_F(SafeSaveTest, TheNewFileReachesTheDiskBeforeItReplacesTheOldAndTheFolderAfter) {
    const fs::path target = dir.Write("durable.dat", "old");
    // The path read from /proc is fully resolved, so the folder must be too, or a link in the
    // temporary path would make the comparisons fail.
    const fs::path folder = fs::canonical(dir.Path());
    std::vector<SyncCall> calls;
    gWatchedTarget = target;
    gSyncCalls = &calls;
    const bool saved = Save(target, "new");
    // Recording stops before the first ASSERT, which could otherwise leave the pointer aimed at a
    // dead vector.
    gSyncCalls = nullptr;
    ASSERT_TRUE(saved) << err.description;

    // Exactly two syncs in this order: first the new file under another name in the same folder,
    // while the target still holds "old", then the folder, once the target holds "new". Without
    // the second sync, a power cut could lose the renamed entry although the data was written.
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_FALSE(calls[0].folder);
    EXPECT_EQ(calls[0].path.parent_path(), folder);
    EXPECT_NE(calls[0].path.filename(), target.filename());
    EXPECT_EQ(calls[0].targetBytes, "old");
    EXPECT_TRUE(calls[1].folder);
    EXPECT_EQ(calls[1].path, folder);
    EXPECT_EQ(calls[1].targetBytes, "new");
}

TEST_F(SafeSaveTest, NamesUpToTheFoldersLimitCanBeSaved) {
    const long limit = pathconf(dir.Path().c_str(), _PC_NAME_MAX);
    ASSERT_GE(limit, 255);
    // The loop stops at 254 bytes and the "x" makes 255. Cutting this name at an odd byte count
    // would split a letter.
    std::string accented;
    while (accented.size() < 253) accented += "\xC3\xA9";  // 127 two-byte letters, then one byte
    accented += "x";
    // The lengths are 245, 255, 255 and 255 bytes. A temporary name made by adding a suffix to a
    // full-length name would pass the limit and fail with ENAMETOOLONG.
    const std::string names[] = {std::string(241, 'a') + ".dat", std::string(251, 'b') + ".hex",
                                 std::string(255, 'c'), accented};
    for (const std::string& name : names) {
        SCOPED_TRACE(name.size());
        ASSERT_LE(name.size(), 255u);
        // The first save creates the file and the second replaces it, so both ways are tried with
        // each name.
        ASSERT_TRUE(Save(dir / name, "first")) << err.description;
        ASSERT_TRUE(Save(dir / name, "second")) << err.description;
        EXPECT_EQ(TempFolder::Read(dir / name), "second");
    }
    EXPECT_EQ(dir.Count(), 4);
}

}  // namespace
