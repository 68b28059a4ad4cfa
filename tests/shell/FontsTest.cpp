// The program's typefaces by role: each is the named family itself at the asked size, the program's
// default font is the sans face, and a machine without the faces is told which package brings them.
#include <QApplication>
#include <QFile>
#include <QFontInfo>
#include <QLabel>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>

#include "platform/qt/Fonts.h"

namespace {

// The program has two roles, chosen in main by whether this environment variable is set. Without
// it, Qt Test runs the slots of the class, which compare the faces the system really supplies with
// the ones wanted. With it, the program only prints what MissingDesignFonts returns and exits. The
// last test uses that second role: it starts its own executable with the variable set and reads
// the printed text.
constexpr char kReportOnly[] = "KM_FONTS_TEST_REPORT";

}  // namespace

class FontsTest : public QObject {
    Q_OBJECT

  private slots:
    // A failure here makes Qt Test skip the test slots, so absent fonts give one clear message
    // instead of many mismatches.
    void initTestCase() {
        if (const QString missing = MissingDesignFonts(); !missing.isEmpty()) QFAIL(qPrintable(missing));
    }

    void facesByRole_data() {
        QTest::addColumn<QFont>("font");
        QTest::addColumn<QString>("family");
        QTest::addColumn<double>("points");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<bool>("fixedPitch");
        QTest::newRow("page text") << DesignSansFont(9) << "Liberation Sans" << 9.0 << false << false;
        QTest::newRow("page caption") << DesignSansFont(9, true) << "Liberation Sans" << 9.0 << true << false;
        // At 96 dpi, which main asks for, 9.75 points are 9.75 * 96 / 72 = 13 pixels.
        QTest::newRow("page heading")
            << DesignSansFont(9.75, true) << "Liberation Sans" << 9.75 << true << false;
        QTest::newRow("logo") << DesignSansFont(24, true) << "Liberation Sans" << 24.0 << true << false;
        QTest::newRow("report") << DesignMonoFont(9) << "Liberation Mono" << 9.0 << false << true;
    }

    void facesByRole() {
        QFETCH(QFont, font);
        QFETCH(QString, family);
        QFETCH(double, points);
        QFETCH(bool, bold);
        QFETCH(bool, fixedPitch);
        // QFontInfo describes the face that was matched, not the one requested, so a substituted
        // family shows up here.
        const QFontInfo face(font);
        QCOMPARE(face.family(), family);
        QCOMPARE(face.pointSizeF(), points);
        QCOMPARE(face.bold(), bold);
        QCOMPARE(face.fixedPitch(), fixedPitch);
        QCOMPARE(face.italic(), false);
    }

    void defaultFontOfTheProgram() {
        const QFont before = QApplication::font();
        UseDesignDefaultFont();
        QLabel label("KV510 Series");
        const QFontInfo face(label.font());
        // The application font is shared by all tests. It is put back before the comparisons
        // because a failing QCOMPARE returns from the slot at once.
        QApplication::setFont(before);
        QCOMPARE(face.family(), QString(kDesignSansFamily));
        QCOMPARE(face.pointSizeF(), kDefaultFontPointSize);
        QCOMPARE(face.bold(), false);
    }

    // Run again on a font configuration that has no fonts at all.
    void missingFacesAreNamedWithThePackage() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // This directory stays empty and is the only one the configuration lists.
        QVERIFY(QDir(dir.path()).mkdir("fonts"));
        QFile conf(dir.filePath("fonts.conf"));
        QVERIFY(conf.open(QIODevice::WriteOnly));
        conf.write(
            QString(
                "<?xml version=\"1.0\"?>\n<fontconfig><dir>%1</dir><cachedir>%2</cachedir></fontconfig>\n")
                .arg(dir.filePath("fonts"), dir.filePath("cache"))
                .toUtf8());
        // Closing flushes the text to disk before the child reads it.
        conf.close();
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("FONTCONFIG_FILE", conf.fileName());
        // The child can then create its QApplication without a display.
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert(kReportOnly, "1");
        child.setProcessEnvironment(env);
        child.start(QCoreApplication::applicationFilePath(), {});
        QVERIFY(child.waitForFinished(30000));
        QCOMPARE(child.exitCode(), 0);
        const QString report = QString::fromUtf8(child.readAllStandardOutput());
        QVERIFY2(report.contains("Liberation Sans is not installed"), qPrintable(report));
        QVERIFY2(report.contains("Liberation Mono is not installed"), qPrintable(report));
        QVERIFY2(report.contains("install the package fonts-liberation2"), qPrintable(report));
    }
};

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    // The check follows the QApplication, which font queries need, and returns before qExec, so
    // the child never starts a child of its own.
    if (qEnvironmentVariableIsSet(kReportOnly)) {
        std::fputs(qPrintable(MissingDesignFonts()), stdout);
        return 0;
    }
    FontsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "FontsTest.moc"
