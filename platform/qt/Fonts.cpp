/*
 * Builds the program's sans and monospaced fonts and reports which of them the system can't
 * supply. Both font functions go through Exact, and MissingDesignFonts calls the same two, so it
 * tests the very families the program asks for.
 */
#include "platform/qt/Fonts.h"

#include <QApplication>
#include <QFontInfo>

namespace {

QFont Exact(const char* family, QFont::StyleHint hint, double pointSize) {
    QFont f;
    f.setFamilies({QString::fromLatin1(family)});
    f.setStyleHint(hint);
    f.setPointSizeF(pointSize);
    return f;
}

}  // namespace

QFont DesignSansFont(double pointSize, bool bold) {
    QFont f = Exact(kDesignSansFamily, QFont::SansSerif, pointSize);
    f.setBold(bold);
    return f;
}

QFont DesignMonoFont(double pointSize) {
    QFont f = Exact(kDesignMonoFamily, QFont::Monospace, pointSize);
    f.setFixedPitch(true);
    return f;
}

void UseDesignDefaultFont() {
    QApplication::setFont(DesignSansFont(kDefaultFontPointSize));
}

QString MissingDesignFonts() {
    QStringList missing;
    for (const QFont& f : {DesignSansFont(kDefaultFontPointSize), DesignMonoFont(kDefaultFontPointSize)}) {
        const QString wanted = f.families().value(0);
        // families() keeps the name that was asked for, while QFontInfo gives the font really
        // used; they differ when a substitute was picked.
        const QString got = QFontInfo(f).family();
        if (got.compare(wanted, Qt::CaseInsensitive) == 0) continue;
        missing << (got.isEmpty() ? QString("%1 is not installed (nor any other font)").arg(wanted)
                                  : QString("%1 is not installed (\"%2\" is used instead)").arg(wanted, got));
    }
    // An empty result means both fonts were found.
    if (missing.isEmpty()) return {};
    return missing.join("; ") + QString("; install the package %1 (scripts/install-deps)")
                                    .arg(QString::fromLatin1(kDesignFontPackage));
}
