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

#include "files/SettingFileWriter.h"
#include "model/Models.h"
#include "model/NewData.h"
#include "model/Plans.h"
#include "reports/TextReport.h"

namespace {

constexpr int kModel = 5;

RadioData FullData() {
    using namespace std::chrono;
    RadioData d;
    BuildNewData(d, kModel, BandExpansionCodes{}, year_month_day{year(2026), June, day(15)});
    for (UsableGroupRec& g : d.setup.UsableGroup) {
        g.Usable = true;
        g.StatusName = "GRP";
    }
    d.setup.ExpGroup.Usable = true;
    for (std::vector<ChannelRec>* table : {&d.chUsa, &d.chInt, &d.chCan}) {
        for (ChannelRec& r : *table) {
            r.Enable = true;
            r.ScanMemory = (r.Position % 3) == 0;
            r.Scramble = static_cast<int16_t>(r.Position % 8);
            r.ChTag = "CHANNEL " + std::to_string(r.Position);
        }
    }
    for (ChannelRec& r : d.chWx) r.ScanMemory = true;
    int n = 0;
    for (ChannelRec& r : d.ExpTable()) {
        ++n;
        r.Enable = true;
        r.LmrExp = n % 2 == 1;
        r.Group = {true, n % 3 == 0, n % 5 == 0};
        r.CHDisplayL = "L" + std::to_string(n % 10);
        r.CHDisplayR = std::to_string(n);
        r.Rxfreq = 150.0 + 0.0125 * n;
        r.Txfreq = 155.0 + 0.0125 * n;
        r.ChTag = "LMR " + std::to_string(n);
        r.RxCTCSS = static_cast<int16_t>(n % 51);
        r.TxDCS = static_cast<int16_t>(n * 5);
        r.Narrow = n % 2 == 0;
    }
    int i = 0;
    for (IdEntryRec& e : d.MemoryIds())
        e = {true, "STATION " + std::to_string(++i), "36612345" + std::to_string(i % 10) + "0"};
    i = 0;
    for (IdEntryRec& e : d.GroupIds()) e = {true, "GROUP " + std::to_string(++i), "036612340"};
    return d;
}

template <typename F>
double MedianMs(int runs, F&& f) {
    std::vector<double> times;
    times.reserve(static_cast<size_t>(runs));
    for (int k = 0; k < runs; ++k) {
        const auto start = std::chrono::steady_clock::now();
        f();
        const auto end = std::chrono::steady_clock::now();
        times.push_back(std::chrono::duration<double, std::milli>(end - start).count());
    }
    std::nth_element(times.begin(), times.begin() + runs / 2, times.end());
    return times[static_cast<size_t>(runs / 2)];
}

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
    const RadioData d = FullData();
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
