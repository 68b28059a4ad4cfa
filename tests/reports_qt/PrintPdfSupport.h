// What the printed report's window tests share: data sets and a reader of the words of a PDF file and
// their boxes, through pdftotext -bbox (Debian poppler-utils).
#pragma once

#include <QByteArray>
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <vector>

#include "model/State.h"
#include "tests/reports/ReportData.h"

namespace print_pdf {

using report_data::kToday;
using report_data::NewData;
using report_data::ResetForPrint;

inline constexpr double kPointsPerMm = 72.0 / 25.4;

// Where the report puts a text x mm from its margin, in points from the sheet's left edge: the report
// counts 56.7 twips (1/20 point) to the millimetre.
inline double ReportXPoints(double xMm) {
    return (xMm + 10.0) * 56.7 / 20.0;
}
inline constexpr double kTitleTopPoints = 283.5 / 20.0;

struct Word {
    double x0, y0, x1, y1;  // points from the sheet's top left corner
    QString text;
};

struct Line {
    double top;
    std::vector<Word> words;  // left to right
    QString Text() const {
        QStringList parts;
        for (const Word& w : words) parts << w.text;
        return parts.join(' ');
    }
};

struct Sheet {
    double width, height;
    std::vector<Word> words;

    // The words in lines from the top, each line left to right.
    std::vector<Line> Lines() const {
        std::vector<Word> sorted = words;
        std::sort(sorted.begin(), sorted.end(), [](const Word& a, const Word& b) {
            return std::fabs(a.y0 - b.y0) > 0.5 ? a.y0 < b.y0 : a.x0 < b.x0;
        });
        std::vector<Line> lines;
        for (const Word& w : sorted) {
            if (lines.empty() || std::fabs(lines.back().top - w.y0) > 0.5) lines.push_back({w.y0, {}});
            lines.back().words.push_back(w);
        }
        return lines;
    }
};

inline QString Unescape(QString s) {
    return s.replace("&lt;", "<")
        .replace("&gt;", ">")
        .replace("&quot;", "\"")
        .replace("&apos;", "'")
        .replace("&amp;", "&");
}

// The sheets of a PDF file; empty (with a failure recorded) when pdftotext cannot read it.
inline std::vector<Sheet> ReadSheets(const QString& pdf) {
    QProcess p;
    p.start("pdftotext", {"-bbox", pdf, "-"});
    if (!p.waitForStarted(10000)) {
        qWarning("pdftotext is missing: install poppler-utils (scripts/install-deps)");
        return {};
    }
    p.waitForFinished(60000);
    const QString out = QString::fromUtf8(p.readAllStandardOutput());
    if (p.exitCode() != 0) qWarning("pdftotext failed: %s", p.readAllStandardError().constData());
    static const QRegularExpression page(R"re(<page width="([\d.]+)" height="([\d.]+)">)re");
    static const QRegularExpression word(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">(.*)</word>)re");
    std::vector<Sheet> sheets;
    for (const QString& line : out.split('\n')) {
        if (auto m = page.match(line); m.hasMatch()) {
            sheets.push_back({m.captured(1).toDouble(), m.captured(2).toDouble(), {}});
        } else if (auto w = word.match(line); w.hasMatch() && !sheets.empty()) {
            sheets.back().words.push_back({w.captured(1).toDouble(), w.captured(2).toDouble(),
                                           w.captured(3).toDouble(), w.captured(4).toDouble(),
                                           Unescape(w.captured(5))});
        }
    }
    return sheets;
}

// Keeps at most `count` enabled channels in each marine table, so that every page fits one sheet.
inline void KeepMarineChannels(RadioData& d, int count) {
    for (auto* table : {&d.chUsa, &d.chInt, &d.chCan}) {
        int kept = 0;
        for (ChannelRec& r : *table) {
            if (r.Enable && ++kept > count) r.Enable = false;
        }
    }
}

}  // namespace print_pdf
