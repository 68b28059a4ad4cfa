#include "shell/ShellRules.h"

#include "model/TextChars.h"

bool HasDebugSwitch(std::string_view commandLine) {
    size_t start = 0;
    while (start <= commandLine.size()) {
        size_t end = commandLine.find(' ', start);
        if (end == std::string_view::npos) end = commandLine.size();
        std::string_view word = commandLine.substr(start, end - start);
        if (EqualsIgnoringCaseAscii(word, "/D")) return true;
        start = end + 1;
    }
    return false;
}

std::string GetLowerFileName(std::string_view path) {
    const size_t sep = path.find_last_of("\\/");
    return ToLowerAscii(sep == std::string_view::npos ? path : path.substr(sep + 1));
}

std::string BuildCaption(std::string_view productCode, std::string_view appTitle,
                         std::string_view currentFile) {
    std::string title = std::string(productCode) + "  " + std::string(appTitle);
    if (!currentFile.empty()) title += " - " + GetLowerFileName(currentFile);
    return title;
}

std::string ModelSwitchQuestion() {
    return std::string("Do yo want to program the ") + "KV490" + " series?";
}

// Two keys each lead to Program and Read; a key not listed gives None.
ToolbarCommand ToolbarCommandFor(std::string_view key) {
    if (key == "New") return ToolbarCommand::New;
    if (key == "Open") return ToolbarCommand::Open;
    if (key == "Save") return ToolbarCommand::Save;
    if (key == "Print") return ToolbarCommand::Print;
    if (key == "Program" || key == "Program2") return ToolbarCommand::Program;
    if (key == "Read" || key == "Read2") return ToolbarCommand::Read;
    return ToolbarCommand::None;
}

// The size of the rotation is ignored: 120 and 360 both give -1.
int WheelRowStep(int verticalDelta) {
    if (verticalDelta == 0) return 0;
    return verticalDelta > 0 ? -1 : 1;
}
