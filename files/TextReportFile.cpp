/*
 * Turns report text into Windows-1252 bytes with a closing CR LF and writes them by replacing the
 * file.
 */
#include "files/TextReportFile.h"

#include "files/Cp1252.h"

std::string TextReportFileBytes(std::string_view reportText) {
    std::string bytes = Utf8ToCp1252(reportText);
    bytes += "\r\n";
    return bytes;
}

bool WriteTextReportFile(const std::filesystem::path& path, std::string_view reportText, FileError* err) {
    return WriteFileReplacing(path, TextReportFileBytes(reportText), err);
}

bool SaveTextReportFile(const std::string& path, const std::string& text, std::string& errorText) {
    FileError err;
    // errorText is set only on failure; after success it keeps its earlier content.
    if (WriteTextReportFile(path, text, &err)) return true;
    errorText = err.description;
    return false;
}
