// The ".txt" file of the text report: its bytes are Windows-1252 with one line end after the text.
#include <gtest/gtest.h>

#include <string>

#include "files/TextReportFile.h"

namespace {

TEST(TextReportFile, FileBytesAreWindows1252WithOneLineEndAfterTheText) {
    EXPECT_EQ(TextReportFileBytes("\r\n\r\nA\xE2\x82\xAC\xC3\xA9 \xE4\xB8\x80"),
              std::string("\r\n\r\nA\x80\xE9 ?\r\n"));
    EXPECT_EQ(TextReportFileBytes(""), "\r\n");
}

}  // namespace
