// The text report of File > Print to File: every setup, channel and directory section of a data set as
// fixed-width text lines. Building reads the records only; it never changes them.
#pragma once

#include <string>
#include <vector>

#include "model/Plans.h"
#include "model/State.h"

// The report's lines in order. The first two are empty; one empty line stands between sections.
std::vector<std::string> BuildTextReportLines(const RadioData& d, int model, const MarinePlan& plan);
// The same on gData, gModelType and gChannelPlan.
std::vector<std::string> BuildTextReportLines();

// The lines joined by CR LF, as the report window shows them: no line end after the last line.
std::string JoinTextReport(const std::vector<std::string>& lines);
std::string BuildTextReport(const RadioData& d, int model, const MarinePlan& plan);
