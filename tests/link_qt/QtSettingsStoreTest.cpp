// The per-user settings on QSettings, kept in a temporary folder.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include "platform/qt/QtSettingsStore.h"

namespace {

// Googletest builds a fresh fixture for each test, so each gets a folder of its own, which
// QTemporaryDir removes with the fixture; no value leaks from one test into the next.
class QtSettingsStoreTest : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    QString IniPath() const { return dir.filePath("settings.ini"); }
    QTemporaryDir dir;
};

TEST_F(QtSettingsStoreTest, ValuesRoundTripAsTextAndSurviveANewInstance) {
    // Texts QSettings would otherwise take apart: list separators, its own escapes, blanks, non-ASCII.
    const std::pair<std::string, std::string> values[] = {
        {"ComNum", "5"},
        {"Device5", "/dev/serial/by-id/usb-FTDI_FT232R-if00-port0"},
        {"List", "9600,n,8,1"},
        {"At", "@Variant(x)"},
        {"Blanks", "  padded  "},
        {"Quote", "say \"hi\"; ok"},
        {"Empty", ""},
        {"Umlaut", "K\xc3\xb6ln"}};
    {
        // This store dies at the end of the block, so the reads through the second one show what
        // outlived the instance that wrote it.
        auto store = QtSettingsStore::AtFile(IniPath());
        for (const auto& [key, value] : values) store->Write("ComPath", key, value);
        // The default "?" equals none of the values, so a lost key cannot pass as a stored one,
        // not even for the empty text.
        for (const auto& [key, value] : values) EXPECT_EQ(store->Read("ComPath", key, "?"), value) << key;
    }
    auto again = QtSettingsStore::AtFile(IniPath());
    for (const auto& [key, value] : values) EXPECT_EQ(again->Read("ComPath", key, "?"), value) << key;
}

TEST_F(QtSettingsStoreTest, AbsentKeyGivesTheDefaultAndSectionsAreSeparate) {
    auto store = QtSettingsStore::AtFile(IniPath());
    EXPECT_EQ(store->Read("ComPath", "ComNum", "1"), "1");
    store->Write("ModelPath", "ModelNum", "4");
    store->Write("Settings", "MainLeft", "120");
    // ModelNum already holds 4 under ModelPath, so getting the default 5 here shows that the
    // section takes part in the lookup.
    EXPECT_EQ(store->Read("ComPath", "ModelNum", "5"), "5");
    EXPECT_EQ(store->Read("ModelPath", "ModelNum", "5"), "4");
    EXPECT_EQ(store->Read("Settings", "MainLeft", ""), "120");
    store->Write("ModelPath", "ModelNum", "2");
    EXPECT_EQ(store->Read("ModelPath", "ModelNum", "5"), "2");
}

TEST_F(QtSettingsStoreTest, DefaultStoreIsTheUsersStoreUnderTheApplicationTitle) {
    // setPath acts on QSettings objects made afterwards, so it has to come before the
    // default-constructed store.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir.path());
    {
        QtSettingsStore store;
        store.Write("IniFilePath", "IniFileName_4", "USA");
        // Looked up while the store is still alive: the file must exist without waiting for the
        // destructor.
        QFileInfo file(store.FileName());
        EXPECT_TRUE(file.exists()) << store.FileName().toStdString();
        EXPECT_TRUE(file.absoluteFilePath().startsWith(QDir(dir.path()).absolutePath()));
        EXPECT_TRUE(file.absoluteFilePath().contains("PC Program for KV510 Series"));
    }
    QtSettingsStore again;
    EXPECT_EQ(again.Read("IniFilePath", "IniFileName_4", ""), "USA");
}

}  // namespace
