// The text report of File > Print to File: every setup, channel and directory section of a data set as
// fixed-width text lines, and its ".txt" file. Building reads the records only; it never changes them.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "files/FileIo.h"
#include "model/Plans.h"
#include "model/State.h"

// The report's lines in order. The first two are empty; one empty line stands between sections.
std::vector<std::string> BuildTextReportLines(const RadioData& d, int model, const MarinePlan& plan);
// The same on gData, gModelType and gChannelPlan.
std::vector<std::string> BuildTextReportLines();

// The lines joined by CR LF, as the report window shows them: no line end after the last line.
std::string JoinTextReport(const std::vector<std::string>& lines);
std::string BuildTextReport(const RadioData& d, int model, const MarinePlan& plan);

// The ".txt" file of a shown report: the text and one CR LF, in Windows-1252 ("?" for what it cannot hold).
std::string TextReportFileBytes(std::string_view reportText);
// Writes the file beside the old one and renames it over it, so a failure leaves the old file whole.
bool WriteTextReportFile(const std::filesystem::path& path, std::string_view reportText, FileError* err);
