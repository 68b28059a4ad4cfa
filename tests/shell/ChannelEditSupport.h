// What the end-to-end window tests share: where two data sets differ, record by record and field by
// field; the data and images that programming and reading a radio give, composed from the transfer plans;
// and a real file dialog answered with a typed name.
#pragma once

#include <QFileDialog>
#include <QLineEdit>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "tests/shell/FileDialogEnter.h"
#include "TransferTestSupport.h"
#include "link/TransferPlan.h"
#include "model/Codec.h"
#include "model/Rules.h"

// The fields in which two channel records differ, as "Enable TXPower ...".
inline std::string FieldDifferences(const ChannelRec& a, const ChannelRec& b) {
    std::string out;
#define KM_COMPARE_FIELD(f) \
    if (!(a.f == b.f)) out += #f " "
    KM_COMPARE_FIELD(Position);
    KM_COMPARE_FIELD(Enable);
    KM_COMPARE_FIELD(LowPower);
    KM_COMPARE_FIELD(TXPower);
    KM_COMPARE_FIELD(ClockShift);
    KM_COMPARE_FIELD(PowUp);
    KM_COMPARE_FIELD(Duplex);
    KM_COMPARE_FIELD(DuplexAllowed);
    KM_COMPARE_FIELD(TxEnable);
    KM_COMPARE_FIELD(DispayA);
    KM_COMPARE_FIELD(ScanMemory);
    KM_COMPARE_FIELD(ChTag);
    KM_COMPARE_FIELD(Scramble);
    KM_COMPARE_FIELD(RxOnly);
    KM_COMPARE_FIELD(Narrow);
    KM_COMPARE_FIELD(TxDCS);
    KM_COMPARE_FIELD(RxDCS);
    KM_COMPARE_FIELD(TxCTCSS);
    KM_COMPARE_FIELD(RxCTCSS);
    KM_COMPARE_FIELD(RxComp);
    KM_COMPARE_FIELD(CHDisplayL);
    KM_COMPARE_FIELD(CHDisplayR);
    KM_COMPARE_FIELD(Txfreq);
    KM_COMPARE_FIELD(Rxfreq);
    KM_COMPARE_FIELD(ScrambleAllowed);
    KM_COMPARE_FIELD(LmrExp);
    KM_COMPARE_FIELD(Group);
#undef KM_COMPARE_FIELD
    return out;
}

// The records in which two data sets differ, by name ("chUsa[20]", "setup"), with the fields that differ.
inline std::map<std::string, std::string> RecordDiff(const RadioData& a, const RadioData& b) {
    std::map<std::string, std::string> out;
    auto table = [&](const char* name, std::span<const ChannelRec> x, std::span<const ChannelRec> y) {
        if (x.size() != y.size()) out[name] = "size";
        for (size_t i = 0; i < std::min(x.size(), y.size()); ++i)
            if (!(x[i] == y[i])) out[name + ("[" + std::to_string(i) + "]")] = FieldDifferences(x[i], y[i]);
    };
    table("chUsa", a.chUsa, b.chUsa);
    table("chInt", a.chInt, b.chInt);
    table("chCan", a.chCan, b.chCan);
    table("chWx", a.chWx, b.chWx);
    table("chExp", a.chExp, b.chExp);
    if (!(a.memoryId == b.memoryId)) out["memoryId"] = "";
    if (!(a.groupId == b.groupId)) out["groupId"] = "";
    if (!(a.setup == b.setup)) out["setup"] = "";
    return out;
}

// The same as a failure message; "" when the records agree.
inline std::string RecordDifferences(const RadioData& a, const RadioData& b) {
    std::string s;
    for (const auto& [name, fields] : RecordDiff(a, b)) s += name + ": " + fields + "; ";
    return s;
}

// The addresses where two images differ, as "0x1a0 0x1a1 ..." (the first few).
inline std::string ImageDifferences(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
    std::ostringstream out;
    int shown = 0;
    for (size_t i = 0; i < std::max(a.size(), b.size()) && shown < 12; ++i) {
        if (i < a.size() && i < b.size() && a[i] == b[i]) continue;
        out << std::hex << "0x" << i << " ";
        ++shown;
    }
    return out.str();
}

// The data as the OK button of Program to Radio prepares them, with the bytes the write takes from the
// radio and the one it fixes.
inline RadioData PreparedForWrite(RadioData d, int model, std::chrono::year_month_day today,
                                  const std::vector<uint8_t>& radio) {
    EncodeImage(d, model, today);
    FixLastChannel(d, model);
    d.image[0x5A] = radio[0x5A];
    d.image[0xA8] = static_cast<uint8_t>((d.image[0xA8] & ~0x04) | (radio[0xA8] & 0x04));
    d.image[0x1F8] = 0xA1;
    return d;
}

// The radio after programming prepared data: their bytes in the items of the write plan, its own elsewhere.
inline std::vector<uint8_t> RadioAfterWrite(const RadioData& prepared, const std::vector<uint8_t>& radio) {
    std::vector<uint8_t> out = radio;
    for (const WriteItem& item : BuildWritePlan(prepared.setup, prepared.imageLast))
        for (int i = 0; i < item.length; ++i)
            out[size_t(item.address + i)] = prepared.image[size_t(item.address + i)];
    return out;
}

// New data after a read of that radio: its bytes in the blocks of the read plan, the new image elsewhere.
inline std::vector<uint8_t> ImageAfterRead(const RadioData& fresh, const std::vector<uint8_t>& radio) {
    std::vector<uint8_t> out = ImageBytes(fresh);
    for (int row : BuildReadPlan(fresh.imageLast))
        for (int i = 0; i < 16; ++i) out[size_t(row + i)] = radio[size_t(row + i)];
    return out;
}

// Plays a real file dialog once it is shown: the name typed over the name box, then Enter.
class FileDialogTyper : public QObject {
  public:
    explicit FileDialogTyper(QString name) : name_(std::move(name)) { qApp->installEventFilter(this); }
    ~FileDialogTyper() override { qApp->removeEventFilter(this); }
    int shown = 0;
    QFileDialog::AcceptMode mode = QFileDialog::AcceptOpen;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* dialog = qobject_cast<QFileDialog*>(watched);
        if (!dialog || event->type() != QEvent::Show) return false;
        ++shown;
        mode = dialog->acceptMode();
        QPointer<QFileDialog> guard(dialog);
        QTimer::singleShot(50, this, [this, guard] {
            if (!guard) return;
            auto* edit = guard->findChild<QLineEdit*>("fileNameEdit");
            if (!edit) {
                guard->reject();
                return;
            }
            QTest::mouseClick(edit, Qt::LeftButton);
            QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(edit, name_);
            PressEnterUntilClosed(guard, edit);
        });
        return false;
    }

  private:
    QString name_;
};
