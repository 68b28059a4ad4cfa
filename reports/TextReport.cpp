/*
 * Builds the text report as a list of lines and joins them into one string. The sections append to
 * a shared ReportLines in report order, and Take hands the result over at the end.
 */
#include "reports/TextReport.h"

#include "model/Format.h"
#include "model/ModelCapabilities.h"
#include "reports/TextReportSections.h"

void ReportLines::Section(std::string_view name) {
    Empty();
    Line("##### " + std::string(name) + " #####");
}

// Returns the line itself, so cells chain from left to right; Raw adds text without padding.
CellLine& CellLine::operator()(std::string_view text, int width) {
    text_ += PadRight(text, width);
    return *this;
}

CellLine& CellLine::Raw(std::string_view text) {
    text_ += text;
    return *this;
}

std::vector<std::string> BuildTextReportLines(const RadioData& d, int model, const MarinePlan& plan) {
    const ReportSource src{d, model, plan};
    ReportLines out;
    AppendSetupSections(out, src);
    AppendChannelSections(out, src);
    if (CapabilitiesOf(model).directories) AppendIdSections(out, src);
    // Group 3 and the EXP half have separate flags, so either section can appear without the
    // other.
    if (d.setup.UsableGroup[3].Usable) AppendExpLmrChannelSection(out, src, true);
    if (CapabilitiesOf(model).oneRecordTwoLists && d.setup.ExpGroup.Usable)
        AppendExpLmrChannelSection(out, src, false);
    return out.Take();
}

std::vector<std::string> BuildTextReportLines() {
    return BuildTextReportLines(gData, gModelType, gChannelPlan);
}

std::string JoinTextReport(const std::vector<std::string>& lines) {
    size_t size = 0;
    // The 2 counts the line break after each line; the last line gets none, so slightly more than
    // needed is reserved.
    for (const std::string& line : lines) size += line.size() + 2;
    std::string text;
    text.reserve(size);
    for (size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) text += "\r\n";
        text += lines[i];
    }
    return text;
}

std::string BuildTextReport(const RadioData& d, int model, const MarinePlan& plan) {
    return JoinTextReport(BuildTextReportLines(d, model, plan));
}
