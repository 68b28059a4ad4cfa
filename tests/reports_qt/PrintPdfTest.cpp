// The printed report drawn into PDF files by the Qt printer, read back with pdftotext: sheets, titles,
// sections and columns at their millimetre positions for every model, the page-order edge cases and a
// table that runs onto further sheets.
#include <QApplication>
#include <QTemporaryDir>
#include <QTest>

#include "platform/testing/FakePrompter.h"
#include "reports/qt/PrintReportQt.h"
#include "tests/model/ExpectedModels.h"
#include "tests/reports_qt/PrintPdfSupport.h"

using namespace print_pdf;
using expected_models::Expected;
using expected_models::ExpectedModel;

namespace {

// In points: 0.2 * 72 / 25.4 is about 0.57.
constexpr double kTolerance = 0.2 * kPointsPerMm;  // a fifth of a millimetre

// The headings are compared with Line::Text(), which joins words with one space, so they must be
// written with single spaces.
const QString kSetup = "##### Available CH Group Setup #####";
const QString kUsa = "##### Programable USA Channel #####";
const QString kIntl = "##### Programable International Channel #####";
const QString kCanada = "##### Programable Canada Channel #####";
const QString kWx = "##### Programable WX Channel #####";
const QString kLmr = "##### Programable LMR Channel #####";
const QString kExp = "##### Programable EXP Channel #####";

struct Column {
    double x;  // mm from the margin
    QString title;
};
using Columns = std::vector<Column>;

const Columns kMarine = {{0, "CH"},  {12, "RX(MHz)"}, {29, "TX(MHz)"}, {46, "TX"}, {54, "LOW"},
                         {63, "UP"}, {71, "DUP"},     {80, "MEM"},     {89, "VS"}, {97, "CH Name"}};
const Columns kMarineWithoutNames = {{0, "CH"},   {12, "RX(MHz)"}, {29, "TX(MHz)"}, {46, "TX"},
                                     {54, "LOW"}, {63, "UP"},      {71, "DUP"},     {80, "MEM"}};
const Columns kMarineWithoutMem = {{0, "CH"},  {12, "RX(MHz)"}, {29, "TX(MHz)"}, {46, "TX"},     {54, "LOW"},
                                   {63, "UP"}, {71, "DUP"},     {80, "VS"},      {89, "CH Name"}};
const Columns kWxColumns = {{0, "CH"}, {9, "ENABLE"}, {28, "MEM"}, {40, "CH Name"}};
const Columns kWxWithoutNames = {{0, "CH"}, {9, "ENABLE"}, {28, "MEM"}};
const Columns kWxWithoutMem = {{0, "CH"}, {9, "ENABLE"}, {28, "CH Name"}};
const Columns kLmrColumns = {{0, "CH"},    {8, "CHD"},   {18, "ENABLE"}, {35, "RX(MHz)"}, {54, "TX(MHz)"},
                             {73, "LOW"},  {83, "UP"},   {90, "MEM"},    {100, "VS"},     {107, "CH Name"},
                             {129, "W/N"}, {136, "RXT"}, {151, "CMP"},   {158, "TXT"}};
const Columns kLmrWithoutMem = {{0, "CH"},    {8, "CHD"},   {18, "ENABLE"}, {35, "RX(MHz)"}, {54, "TX(MHz)"},
                                {73, "LOW"},  {83, "UP"},   {90, "VS"},     {97, "CH Name"}, {119, "W/N"},
                                {126, "RXT"}, {141, "CMP"}, {148, "TXT"}};
const Columns kLmrExpBasic = {{0, "CH"},       {8, "CHD"},  {18, "ENABLE"}, {35, "RX(MHz)"},
                              {54, "TX(MHz)"}, {73, "LOW"}, {83, "UP"},     {90, "MEM"}};
const Columns kExpList = {{0, "CH"},    {8, "CHD"},      {18, "USA"},     {25, "INT"},
                          {32, "CAN"},  {39, "RX(MHz)"}, {58, "TX(MHz)"}, {77, "LOW"},
                          {84, "UP"},   {91, "MEM"},     {98, "VS"},      {105, "CH Name"},
                          {127, "W/N"}, {134, "RXT"},    {149, "CMP"},    {156, "TXT"}};

// The column sets of a model's printed tables.
const Columns& MarineColumns(const ExpectedModel& m) {
    return !m.printedNameAndScramblerColumns ? kMarineWithoutNames
           : !m.printedMemColumn             ? kMarineWithoutMem
                                             : kMarine;
}
const Columns& WxColumnsOf(const ExpectedModel& m) {
    return !m.printedNameAndScramblerColumns ? kWxWithoutNames
           : !m.printedMemColumn             ? kWxWithoutMem
                                             : kWxColumns;
}
const Columns& LmrExpColumns(const ExpectedModel& m) {
    return !m.printedLmrDetails ? kLmrExpBasic : !m.printedMemColumn ? kLmrWithoutMem : kLmrColumns;
}

bool Near(double a, double b) {
    return std::fabs(a - b) <= kTolerance;
}

// The line's words are the titles' words in order, each title's first word at the title's x.
bool HasColumns(const Line& line, const Columns& columns, QString* why) {
    // Counts words across all titles, since one title may be several words: kWxColumns has four
    // titles but five words, because "CH Name" is split in two.
    size_t w = 0;
    for (const Column& c : columns) {
        const QStringList parts = c.title.split(' ');
        for (int i = 0; i < parts.size(); ++i, ++w) {
            if (w >= line.words.size()) {
                *why = QString("missing %1 in [%2]").arg(c.title, line.Text());
                return false;
            }
            const Word& word = line.words[w];
            // Only the first word of a title has a known x; where "Name" begins after "CH" depends
            // on the font's width, so for later words the text alone is compared.
            if (word.text != parts[i] || (i == 0 && !Near(word.x0, ReportXPoints(c.x)))) {
                *why = QString("%1 expected at %2 mm, found %3 at %4 mm")
                           .arg(c.title)
                           .arg(c.x)
                           .arg(word.text)
                           .arg(word.x0 * 20.0 / 56.7 - 10.0);
                return false;
            }
        }
    }
    // Words left over mean the report printed a column that the table does not list.
    if (w != line.words.size()) {
        *why = QString("more words than columns in [%1]").arg(line.Text());
        return false;
    }
    return true;
}

// Per sheet: its first line (the title) and its first line that begins with "#####".
QStringList Sections(const std::vector<Sheet>& sheets) {
    QStringList out;
    for (const Sheet& s : sheets) {
        QString section;
        for (const Line& l : s.Lines()) {
            // Lines() creates a line only together with its first word, so front() has something
            // to return.
            if (l.words.front().text == "#####") {
                section = l.Text();
                // Only the first heading counts. The setup sheet carries further ones, such as
                // "##### Common Setup #####".
                break;
            }
        }
        // A sheet without a heading adds an empty string, so the list keeps one entry per sheet
        // and its indexes match the sheets.
        out << section;
    }
    return out;
}

// The line of a sheet whose first word is `first`, after the line holding `after`.
const Line* FindLine(const std::vector<Line>& lines, const QString& section, const QString& first) {
    // Once set, the flag is not cleared by a later heading, so the search runs to the end of the
    // sheet. The result points into `lines`, which the caller must keep alive; null means the
    // heading or the line was not found.
    bool inSection = false;
    for (const Line& l : lines) {
        if (l.Text() == section) inSection = true;
        if (inSection && l.words.front().text == first) return &l;
    }
    return nullptr;
}

// Returns the first sheet with that heading, as a pointer into `sheets`, or null. To check a
// particular later sheet, pass a vector that holds only that one.
const Sheet* SheetOf(const std::vector<Sheet>& sheets, const QString& section) {
    for (const Sheet& s : sheets) {
        for (const Line& l : s.Lines()) {
            if (l.Text() == section) return &s;
        }
    }
    return nullptr;
}

}  // namespace

class PrintPdfTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    // Shared by all tests that write a PDF and raised before use, so no two of them get the same
    // file name.
    int files_ = 0;

    std::vector<Sheet> Render(const RadioData& d, int model) {
        const QString path = dir_.filePath(QString("report%1.pdf").arg(++files_));
        FakePrompter prompter;
        const std::string name = Expected(model).model;
        const PrintOutcome outcome =
            RenderPrintReportPdf(path, prompter, PrintSource{d, model, name, gChannelPlan, gTitleColPrint});
        if (outcome != PrintOutcome::Printed || !prompter.boxes.empty()) qWarning("the PDF was not printed");
        return ReadSheets(path);
    }

    // A failed check returns from this function only; the calling test is marked as failed but
    // goes on with its next lines.
    static void CheckTable(const std::vector<Sheet>& sheets, const QString& section, const Columns& columns) {
        const Sheet* sheet = SheetOf(sheets, section);
        QVERIFY2(sheet, qPrintable("no page " + section));
        const std::vector<Line> lines = sheet->Lines();
        const Line* titles = FindLine(lines, section, "CH");
        QVERIFY2(titles, qPrintable("no column titles under " + section));
        QString why;
        QVERIFY2(HasColumns(*titles, columns, &why), qPrintable(section + ": " + why));
        // The dash line: one dash string under each title, at the title's x.
        const Line& dashes = *(titles + 1);
        // Dash strings are counted per column, not per word: under the WX titles there are four,
        // although the titles make five words.
        QCOMPARE(dashes.words.size(), columns.size());
        for (size_t i = 0; i < columns.size(); ++i) {
            QVERIFY2(dashes.words[i].text.count('-') == dashes.words[i].text.size(),
                     qPrintable(dashes.Text()));
            QVERIFY2(Near(dashes.words[i].x0, ReportXPoints(columns[i].x)), qPrintable(columns[i].title));
        }
    }

  private slots:
    void initTestCase() {
        ResetForPrint();
        QVERIFY(dir_.isValid());
    }
    void cleanupTestCase() { ResetProgramState(); }

    void everyModel_data() {
        QTest::addColumn<int>("model");
        for (int m = 0; m < kModelCount; ++m) QTest::newRow(Expected(m).model) << m;
    }
    void everyModel() {
        QFETCH(int, model);
        RadioData d = NewData(model);
        for (UsableGroupRec& g : d.setup.UsableGroup) g.Usable = true;
        d.setup.ExpGroup.Usable = true;
        KeepMarineChannels(d, 30);
        const std::vector<Sheet> sheets = Render(d, model);

        const ExpectedModel& m = Expected(model);
        QStringList expected = {kSetup, kUsa, kIntl, kCanada, kWx, m.lmrWord ? kLmr : kExp};
        if (m.lmrAndExpLists) expected << kExp;
        QCOMPARE(Sections(sheets), expected);
        const QString title = QString("%1 Vessel Radio Workbench").arg(m.model);
        for (const Sheet& s : sheets) {
            QVERIFY(std::fabs(s.width - 210 * kPointsPerMm) < 1 &&
                    std::fabs(s.height - 297 * kPointsPerMm) < 1);
            const std::vector<Line> lines = s.Lines();
            QCOMPARE(lines.front().Text(), title);
            QVERIFY(Near(lines.front().words.front().x0, ReportXPoints(0)));
            QVERIFY2(std::fabs(lines.front().top - kTitleTopPoints) < kTolerance, qPrintable(title));
        }

        // The setup page: group columns every 30 mm from 50 mm, labels at the margin, values at 50 mm.
        const std::vector<Line> setup = sheets.front().Lines();
        const Line* names = FindLine(setup, kSetup, "USA");
        QVERIFY(names);
        QString why;
        Columns groups = {{50, "USA"}, {80, "INTL"}, {110, "Canada"}, {140, m.lmrWord ? "LMR CH" : "EXP CH"}};
        if (m.lmrAndExpLists) groups.push_back({170, "EXP CH"});
        QVERIFY2(HasColumns(*names, groups, &why), qPrintable(why));
        const Line* enable = FindLine(setup, kSetup, "Enable");
        QVERIFY(enable);
        QCOMPARE(enable->words.size(), groups.size() + 1);
        for (size_t i = 0; i < groups.size(); ++i)
            QVERIFY(Near(enable->words[i + 1].x0, ReportXPoints(groups[i].x)));
        const Line* scan = FindLine(setup, "##### Common Setup #####", "SCAN:");
        QVERIFY(scan);
        QVERIFY(Near(scan->words[0].x0, ReportXPoints(0)) && Near(scan->words[1].x0, ReportXPoints(50)));
        QCOMPARE(FindLine(setup, kSetup, "Status") != nullptr, true);
        QCOMPARE(FindLine(setup, "##### ATIS Setup (Common) #####", "ATIS") != nullptr, m.reportAtisSection);

        for (const QString& section : {kUsa, kIntl, kCanada}) CheckTable(sheets, section, MarineColumns(m));
        CheckTable(sheets, kWx, WxColumnsOf(m));
        CheckTable(sheets, m.lmrWord ? kLmr : kExp, LmrExpColumns(m));
        if (m.lmrAndExpLists) {
            // The LMR page comes first; the EXP page is the last sheet.
            const std::vector<Sheet> last(sheets.end() - 1, sheets.end());
            CheckTable(last, kExp, kExpList);
        }
    }

    void pageOrderEdgeCases_data() {
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("usable");  // bits 0-3: groups 0-3; bit 4: the EXP half
        QTest::addColumn<QStringList>("sections");
        QTest::newRow("model 5, everything usable")
            << 5 << 0x1F << QStringList{kSetup, kUsa, kIntl, kCanada, kWx, kLmr, kExp};
        // The setup and WX pages do not depend on any usable flag.
        QTest::newRow("nothing usable") << 5 << 0 << QStringList{kSetup, kWx};
        QTest::newRow("the LMR page skipped") << 5 << 0x12 << QStringList{kSetup, kIntl, kWx, kExp};
        // Bit 4 is set, yet model 2 gets no EXP page: the flag has an effect on the page list only
        // where the model has that page.
        QTest::newRow("no EXP page but on model 5") << 2 << 0x10 << QStringList{kSetup, kWx};
    }
    void pageOrderEdgeCases() {
        QFETCH(int, model);
        QFETCH(int, usable);
        QFETCH(QStringList, sections);
        RadioData d = NewData(model);
        // Unpacks the bits: 0x12 is binary 10010, so only group 1 (the International page) becomes
        // usable here, and bit 4 turns on the EXP half below.
        for (int g = 0; g < 4; ++g) d.setup.UsableGroup[g].Usable = (usable >> g) & 1;
        d.setup.ExpGroup.Usable = (usable >> 4) & 1;
        KeepMarineChannels(d, 30);
        const std::vector<Sheet> sheets = Render(d, model);
        QCOMPARE(static_cast<int>(sheets.size()), static_cast<int>(sections.size()));
        QCOMPARE(Sections(sheets), sections);
    }

    // The document carries the job's name, which a print service shows for the job (and a PDF as its
    // title): the program and the file of the data.
    void theDocumentIsNamedAfterTheProgramAndItsFile_data() {
        QTest::addColumn<QString>("currentFile");
        QTest::addColumn<QString>("title");
        QTest::newRow("no file") << ""
                                 << "PC Program for KV510 Series";
        QTest::newRow("a file") << "/home/skipper/boats/Harbour.dat"
                                << "PC Program for KV510 Series - Harbour.dat";
    }
    void theDocumentIsNamedAfterTheProgramAndItsFile() {
        QFETCH(QString, currentFile);
        QFETCH(QString, title);
        gAppTitle = "PC Program for KV510 Series";
        gCurrentFile = currentFile.toStdString();
        const QString path = dir_.filePath(QString("named%1.pdf").arg(++files_));
        FakePrompter prompter;
        const std::string name = Expected(expected_models::kKv510).model;
        const RadioData d = NewData(5);
        QCOMPARE(RenderPrintReportPdf(path, prompter, PrintSource{d, 5, name, gChannelPlan, gTitleColPrint}),
                 PrintOutcome::Printed);
        gAppTitle.clear();
        gCurrentFile.clear();
        QProcess info;
        info.start("pdfinfo", {path});
        QVERIFY2(info.waitForFinished(10000) && info.exitCode() == 0, "pdfinfo is missing (poppler-utils)");
        QString shown;
        for (const QString& line : QString::fromUtf8(info.readAllStandardOutput()).split('\n')) {
            if (line.startsWith("Title:")) shown = line.mid(6).trimmed();
        }
        QCOMPARE(shown, title);
    }

    void aLongTableGoesOnOnTheNextSheets() {
        RadioData d = NewData(5);
        // With only the USA group usable, every sheet between the setup page and the WX page
        // belongs to the USA table.
        for (UsableGroupRec& g : d.setup.UsableGroup) g.Usable = false;
        d.setup.ExpGroup.Usable = false;
        d.setup.UsableGroup[0].Usable = true;
        QStringList labels;
        for (ChannelRec& r : d.chUsa) {
            r.Enable = true;
            // Position is an index into the channel plan, whose label is what the row begins with.
            // The labels are gathered in table order, the order in which the rows must be printed.
            labels << QString::fromStdString(gChannelPlan[static_cast<size_t>(r.Position)].Label);
        }
        const std::vector<Sheet> sheets = Render(d, 5);
        QVERIFY(sheets.size() >= 4);  // setup, the USA table on at least two sheets, WX
        QCOMPARE(Sections(sheets).front(), kSetup);
        QCOMPARE(Sections(sheets).back(), kWx);

        QStringList printed;
        // Leaves out the setup sheet at the front and the WX sheet at the end: with four sheets, s
        // takes 1 and 2. Written as s + 1 < size() so that the unsigned size is never reduced
        // below zero.
        for (size_t s = 1; s + 1 < sheets.size(); ++s) {
            const std::vector<Line> lines = sheets[s].Lines();
            size_t first = 0;
            if (s == 1) {
                QCOMPARE(lines[1].Text(), kUsa);
                first = 4;  // title, section, column titles, dashes
            } else {
                // A continued sheet: no page title, no column titles; the rows go on at the top.
                QVERIFY(std::fabs(lines.front().top - kTitleTopPoints) < kTolerance);
                QVERIFY(Near(lines.front().words.front().x0, ReportXPoints(0)));
                QVERIFY(lines.front().Text() != "KV510 Vessel Radio Workbench");
            }
            for (size_t k = first; k < lines.size(); ++k) {
                // The column titles must not be repeated or counted as a row.
                QVERIFY2(lines[k].words.front().text != "CH", qPrintable(lines[k].Text()));
                // The first word of a row stands for its label, so the comparison at the end needs
                // labels without spaces.
                printed << lines[k].words.front().text;
                // y1 is the lower edge of the word, so a row that hangs over the bottom of the
                // sheet fails here.
                for (const Word& w : lines[k].words) QVERIFY(w.y1 <= sheets[s].height);
            }
        }
        // Equal lists show that no channel was lost, doubled or moved where one sheet ends and the
        // next begins.
        QCOMPARE(printed, labels);
    }
};

QTEST_MAIN(PrintPdfTest)
#include "PrintPdfTest.moc"
