// Options > SerialPort on the program's own settings store: a number the settings point at a terminal
// that Qt does not report (the radio emulator's pseudo-terminal) is offered, chosen with the mouse,
// stored, and the next transfer goes through it; numbers pointed at what is no terminal are not offered.
#include <QMenu>
#include <QTest>
#include <fstream>
#include <random>

#include "TransferTestSupport.h"
#include "link/TransferPlan.h"

namespace {

constexpr int kModel = 1;  // 8 KB: the quicker full transfer

// The captions of the submenu's visible items.
QStringList Shown(QMenu* menu) {
    QStringList out;
    for (QAction* a : menu->actions())
        if (a->isVisible()) out << a->text();
    return out;
}

}  // namespace

class SerialPortChoiceTest : public QObject {
    Q_OBJECT

  private slots:
    void aNumberPointedAtATerminalIsOfferedChosenAndUsed() {
        TransferShell h;
        MainWindow& w = h.Start(kModel);
        std::mt19937 rng(7);
        std::vector<uint8_t> radio(static_cast<size_t>(gImageLast) + 1);
        for (uint8_t& b : radio) b = static_cast<uint8_t>(rng());
        Identify(radio, kModel, gImage[0xA8]);
        std::string error;
        QVERIFY2(h.StartRadio(kModel, radio, {}, error), error.c_str());
        const std::string pty = h.emulator.SlavePath();
        const std::string regular = h.programDir.filePath("not-a-port").toStdString();
        std::ofstream(regular) << "not a port";
        SettingsStore& store = w.Store();
        store.Write("ComPath", "Device" + std::to_string(kTestPort), "");  // only the choice leads there
        store.Write("ComPath", "Device2", "/dev/null");
        store.Write("ComPath", "Device3", pty);
        store.Write("ComPath", "Device4", "/nonexistent/ttyUSB9");
        store.Write("ComPath", "Device6", regular);

        // Options, then SerialPort, by their access keys.
        QTest::qWait(20);
        if (QApplication::activeWindow() != &w) QApplication::setActiveWindow(&w);
        QVERIFY(w.isActiveWindow());
        QTest::keyClick(&w, Qt::Key_O, Qt::AltModifier);
        QCOMPARE(QApplication::activePopupWidget(), w.mnuOptions);
        QTest::keyClick(w.mnuOptions, Qt::Key_S);
        QMenu* ports = w.mnuOptionsSerialPort;
        QTRY_VERIFY(ports->isVisible());
        const QString caption = QString::fromStdString("COM3 " + pty + " ");
        const QStringList shown = Shown(ports);
        QVERIFY2(shown.contains(caption), qPrintable(shown.join(" | ")));
        for (const char* number : {"COM2 ", "COM4 ", "COM6 "})
            for (const QString& s : shown) QVERIFY2(!s.startsWith(number), qPrintable(s));
        QAction* item = nullptr;
        for (QAction* a : ports->actions())
            if (a->isVisible() && a->text() == caption) item = a;
        QVERIFY(item && !item->isChecked());

        QTest::mouseClick(ports, Qt::LeftButton, {}, ports->actionGeometry(item).center());
        QTRY_VERIFY(!ports->isVisible());
        QCOMPARE(gComPortNo, 3);
        QCOMPARE(h.store->Read("ComPath", "ComNum", "?"), std::string("3"));
        QVERIFY(item->isChecked());

        // Read from Radio opens the chosen number.
        const DialogRun run = RunTransferCommand([&] { w.mnuTransferRead->trigger(); });
        QVERIFY(!run.timedOut);
        QCOMPARE(BoxTexts(h.prompter), std::vector<std::string>{"Complete!!"});
        const std::vector<int> plan = BuildReadPlan(gImageLast);
        for (int row : plan)
            for (int a = row; a < row + 16; ++a)
                if (gImage[size_t(a)] != radio[size_t(a)])
                    QFAIL(qPrintable(QString("byte 0x%1").arg(a, 0, 16)));
        QCOMPARE(h.emulator.Stop(), 0);
    }
};

QTEST_MAIN(SerialPortChoiceTest)
#include "SerialPortChoiceTest.moc"
