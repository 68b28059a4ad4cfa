// print_bench: rendering the printed report of a full model-5 data set (every group usable, every marine
// channel on, all 40 LMR/EXP channels) into a PDF file through the Qt printer, the same pages and
// painter as File > Print. It prints the median time, the sheets and the time per sheet, and, as a
// figure that depends less on the machine, the ratio to building the text report of the same data set
// in the same run.
//
//   print_bench [--runs N]
#include <QApplication>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "model/Models.h"
#include "model/NewData.h"
#include "model/Plans.h"
#include "pages/channels/TitleColumns.h"
#include "platform/testing/FakePrompter.h"
#include "reports/TextReport.h"
#include "reports/qt/PrintReportQt.h"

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
    return d;
}

template <typename F>
double MedianMs(int runs, F&& f) {
    std::vector<double> times;
    for (int k = 0; k < runs; ++k) {
        const auto start = std::chrono::steady_clock::now();
        f();
        times.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::nth_element(times.begin(), times.begin() + runs / 2, times.end());
    return times[static_cast<size_t>(runs / 2)];
}

// The sheets of a PDF file Qt wrote: one "/Type /Page" object each.
int CountSheets(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return 0;
    const QByteArray pdf = f.readAll();
    return static_cast<int>(pdf.count("/Type /Page\n") + pdf.count("/Type /Page\r") +
                            pdf.count("/Type /Page "));
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    int runs = 15;
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "--runs") == 0) runs = std::max(1, std::atoi(argv[i + 1]));
    }
    InitChannelPlan();
    LoadWxPlan();
    pages::InitTitleColPrint();
    const RadioData d = FullData();
    const std::string name = GetModelName(d.image, kModel);
    const PrintSource src{d, kModel, name, gChannelPlan, pages::gTitleColPrint};
    QTemporaryDir dir;
    const QString path = dir.filePath("report.pdf");
    FakePrompter prompter;

    bool ok = true;
    RenderPrintReportPdf(path, prompter, src);  // warm-up: fonts loaded once
    const double pdfMs = MedianMs(
        runs, [&] { ok = ok && RenderPrintReportPdf(path, prompter, src) == PrintOutcome::Printed; });
    size_t textSize = 0;
    const double textMs =
        MedianMs(runs, [&] { textSize += BuildTextReport(d, kModel, gChannelPlan).size(); });
    if (!ok) {
        std::fprintf(stderr, "print_bench: the PDF could not be written\n");
        return 1;
    }
    const int sheets = CountSheets(path);
    std::printf("printed report, model %d, full data set: %d sheets, %lld bytes of PDF\n", kModel, sheets,
                static_cast<long long>(QFileInfo(path).size()));
    std::printf("  PDF render      median %8.2f ms over %d runs (%.2f ms a sheet)\n", pdfMs, runs,
                sheets > 0 ? pdfMs / sheets : 0.0);
    std::printf("  text report     median %8.2f ms\n", textMs);
    std::printf("  ratio PDF / text report: %.1f\n", textMs > 0 ? pdfMs / textMs : 0.0);
    return textSize > 0 ? 0 : 1;
}
