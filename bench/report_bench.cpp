// report_bench: building the text report of a full model-5 data set (every group usable, all 40 LMR/EXP
// channels, every marine channel on, full directories) against writing the same data set's ".dat" file
// in the same run. It prints the median times and the ratios; target: report / ".dat" text at most 2.
//
//   report_bench [--runs N]
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/ReportBenchSupport.h"
#include "files/SettingFileWriter.h"
#include "model/Models.h"
#include "model/Plans.h"
#include "reports/TextReport.h"

namespace {

constexpr int kModel = 5;

}  // namespace

int main(int argc, char** argv) {
    int runs = 301;
    for (int k = 1; k < argc; ++k) {
        const std::string a = argv[k];
        if (a == "--runs" && k + 1 < argc) {
            runs = std::max(1, std::atoi(argv[++k]));
        } else {
            std::fprintf(stderr, "usage: report_bench [--runs N]\n");
            return 2;
        }
    }
    InitChannelPlan();
    LoadWxPlan();
    const RadioData d = FullDataSet(kModel);
    const std::string modelName = GetModelName(d.image, kModel);
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("report_bench_" + std::to_string(::getpid()) + ".dat");

    size_t reportBytes = 0, datBytes = 0, lines = 0;
    // One untimed round of each first, so both start warm.
    lines = BuildTextReportLines(d, kModel, gChannelPlan).size();
    BuildSettingFileText(d, kModel, modelName);

    const double reportMs =
        MedianMs(runs, [&] { reportBytes = BuildTextReport(d, kModel, gChannelPlan).size(); });
    const double datTextMs =
        MedianMs(runs, [&] { datBytes = BuildSettingFileText(d, kModel, modelName).size(); });
    bool written = true;
    const double datFileMs = MedianMs(std::min(runs, 51), [&] {
        FileError err;
        written = WriteSettingFile(file, d, kModel, modelName, &err) && written;
    });
    std::error_code ec;
    std::filesystem::remove(file, ec);
    if (!written) {
        std::fprintf(stderr, "report_bench: the .dat file could not be written\n");
        return 1;
    }

    std::printf("data set: model %d, %zu report lines, report %zu bytes, .dat %zu bytes, %d runs\n", kModel,
                lines, reportBytes, datBytes, runs);
    std::printf("text report build     median %8.3f ms\n", reportMs);
    std::printf(".dat text build       median %8.3f ms\n", datTextMs);
    std::printf(".dat file write       median %8.3f ms (text, temporary file, flush to disk, rename)\n",
                datFileMs);
    std::printf("ratio report / .dat text  %.3f (target <= 2)\n", reportMs / datTextMs);
    std::printf("ratio report / .dat file  %.3f\n", reportMs / datFileMs);
    return 0;
}
