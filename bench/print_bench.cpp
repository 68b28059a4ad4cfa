// print_bench: rendering the printed report of the full model-5 data set the report benchmarks share into a
// PDF file through the Qt printer, the same pages and painter as File > Print. It prints the median time, the
// sheets and the time per sheet, and, as a figure that depends less on the machine, the ratio to building the
// text report of the same data set in the same run.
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

#include "bench/ReportBenchSupport.h"
#include "model/Models.h"
#include "model/Plans.h"
#include "model/TitleColumns.h"
#include "platform/testing/FakePrompter.h"
#include "reports/TextReport.h"
#include "reports/qt/PrintReportQt.h"

namespace {

constexpr int kModel = 5;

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
    const RadioData d = FullDataSet(kModel);
    const std::string name = GetModelName(d.image, kModel);
    const PrintSource src{d, kModel, name, gChannelPlan, gTitleColPrint};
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
