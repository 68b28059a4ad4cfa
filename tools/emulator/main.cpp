// radio-emulator: plays a radio in clone mode and its echoing programming cable on a pseudo-terminal, for
// trying the program's serial code without hardware. Prints the terminal's path; point the program's
// port at it (per-user settings "ComPath"/"Device<n>").
#include <getopt.h>
#include <signal.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>

#include "model/DefaultImage.h"
#include "model/Models.h"
#include "tools/emulator/PtyRadio.h"
#include "tools/fakeradio/FakeRadio.h"

namespace {

// Turns the command line into a fake radio and serves it on a pseudo-terminal until a signal, the
// time limit or a line that goes dead. main sorts the options into one set for the radio and one
// for the terminal, builds the radio, settles its memory image and identification, and then leaves
// the serving to PtyRadio::Run. The terminal's path is published before Run starts, and the image
// is saved after it returns. The exit status is 2 for a wrong command line, 1 for a file or
// terminal failure and 0 otherwise.
volatile std::sig_atomic_t gStop = 0;

// Does no more than set the flag, as little else is allowed in a signal handler. The signal also
// interrupts the wait in Run, whose loop then tests the flag and leaves.
void OnSignal(int) {
    gStop = 1;
}

const char kUsage[] =
    "usage: radio-emulator [options]\n"
    "  --model N              model index 0-6 (default 5)\n"
    "  --image FILE           the radio's memory image from a raw image file (default: the model's new\n"
    "                         data image)\n"
    "  --pattern              a fixed byte pattern as the image instead of the new data image\n"
    "  --save FILE            write the radio's image to FILE when the emulator ends\n"
    "  --path-file FILE       write the terminal's path to FILE (it is always printed on stdout)\n"
    "  --log FILE             log every exchange to FILE\n"
    "  --pace[=BAUD]          send at BAUD (default 9600), 10 bits per byte\n"
    "  --max-seconds S        end after S seconds (default 600)\n"
    "faults:\n"
    "  --no-echo              the cable returns nothing\n"
    "  --silent-after N       the radio falls silent after N block requests (0: silent throughout)\n"
    "  --bad-checksum-at N    block request N gets a wrong checksum (read) or #CMDSM (write)\n"
    "  --error-at N           block request N is answered ERROR\n"
    "  --wrong-address-at N   the data line of read N names another address\n"
    "  --no-data-at N         read N gets #CMDOK and no data line\n"
    "  --overlong-line-at N   the data line of read N runs on for 100000 characters without CR LF\n"
    "  --vanish-at N          the line goes dead in block request N (a read gets half its data line, a\n"
    "                         write half its echo); the emulator closes its terminal and ends at once,\n"
    "                         without --save, as if killed\n"
    "  --error-crlf           every ERROR of the radio is followed by CR LF\n"
    "  --busy N               the first N status requests answer busy\n"
    "  --status SS            the status after the busy ones (default 00)\n"
    "  --status-error N       the first N status requests are refused with ERROR\n"
    "  --acmd-reply TEXT      the answer to ACMD:002 (default OK; empty: none)\n"
    "  --lower-case-hex       hexadecimal digits of the radio's lines in lower case\n"
    "  --model-code C         both model-code words (e.g. 0x1C20)\n"
    "  --product B            the product byte at 0x3FF2\n"
    "  --destination D        destination bits 5-4 of 0xA8 (0-3)\n"
    "  --reply-delay MS       the radio answers MS milliseconds after the echo\n";

// The values start at 1000 to stay clear of what getopt_long returns by itself: -1 at the end of
// the options and the character '?' for an option it rejects.
enum Opt {
    kModel = 1000,
    kImage,
    kPattern,
    kSave,
    kPathFile,
    kLog,
    kPace,
    kMaxSeconds,
    kNoEcho,
    kSilentAfter,
    kBadChecksumAt,
    kErrorAt,
    kWrongAddressAt,
    kNoDataAt,
    kOverlongLineAt,
    kVanishAt,
    kErrorCrLf,
    kBusy,
    kStatus,
    kStatusError,
    kAcmdReply,
    kLowerCaseHex,
    kModelCode,
    kProduct,
    kDestination,
    kReplyDelay,
    kHelp
};

// Base 0 lets the prefix choose the base: 0x1C20 is hexadecimal and 010 is octal, so 8. The whole
// text must be a number: "12x" fails because end stops at the x, and an empty text because end
// never moves. A number too large for long comes back as the largest long, which the range test
// refuses with the limits used here. value is overwritten on failure too, so callers use it only
// after true.
bool ParseInt(const char* text, long lo, long hi, long& value) {
    char* end = nullptr;
    value = std::strtol(text, &end, 0);
    return end && end != text && *end == '\0' && value >= lo && value <= hi;
}

// Replaces the radio's image with a file's bytes. The size is checked before anything is copied,
// so a refused file leaves the image as it was.
bool LoadImage(const std::string& path, FakeRadio& radio, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot read " + path;
        return false;
    }
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // imageLast is the address of the last byte, so the size is one more: a last address of 0x7FFF
    // would mean 0x8000 bytes.
    const size_t size = static_cast<size_t>(radio.imageLast()) + 1;
    // Two sizes pass: the model's own, which is what SaveImage writes, and the full kImageSize.
    if (bytes.size() != size && bytes.size() != kImageSize) {
        error = path + ": " + std::to_string(bytes.size()) + " bytes, the model's image has " +
                std::to_string(size);
        return false;
    }
    // A file of the model's size may be shorter than the image, so the rest is set to 0xFF first
    // and keeps nothing of the earlier content.
    radio.image().fill(0xFF);
    std::copy(bytes.begin(), bytes.end(), radio.image().begin());
    return true;
}

// Writes the image only up to the model's last address, so the file can be given to --image again
// for the same model. The bytes go to a neighbouring .tmp file that is then renamed, so an older
// save stays in place until the new file takes its name.
bool SaveImage(const std::string& path, const FakeRadio& radio) {
    std::string tmp = path + ".tmp";
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(radio.image().data()), radio.imageLast() + 1);
        if (!out) return false;
    }
    return std::rename(tmp.c_str(), path.c_str()) == 0;
}

bool WritePathFile(const std::string& file, const std::string& slave) {
    // Whole or not at all, for whoever waits for the file to appear.
    std::string tmp = file + ".tmp";
    {
        // The inner block closes the stream, and so flushes it, before the rename shows the file
        // to a waiting reader. Renaming first could show an empty file.
        std::ofstream out(tmp, std::ios::trunc);
        out << slave << '\n';
        if (!out) return false;
    }
    return std::rename(tmp.c_str(), file.c_str()) == 0;
}

}  // namespace

int main(int argc, char** argv) {
    static const option longOptions[] = {{"model", required_argument, nullptr, kModel},
                                         {"image", required_argument, nullptr, kImage},
                                         {"pattern", no_argument, nullptr, kPattern},
                                         {"save", required_argument, nullptr, kSave},
                                         {"path-file", required_argument, nullptr, kPathFile},
                                         {"log", required_argument, nullptr, kLog},
                                         {"pace", optional_argument, nullptr, kPace},
                                         {"max-seconds", required_argument, nullptr, kMaxSeconds},
                                         {"no-echo", no_argument, nullptr, kNoEcho},
                                         {"silent-after", required_argument, nullptr, kSilentAfter},
                                         {"bad-checksum-at", required_argument, nullptr, kBadChecksumAt},
                                         {"error-at", required_argument, nullptr, kErrorAt},
                                         {"wrong-address-at", required_argument, nullptr, kWrongAddressAt},
                                         {"no-data-at", required_argument, nullptr, kNoDataAt},
                                         {"overlong-line-at", required_argument, nullptr, kOverlongLineAt},
                                         {"vanish-at", required_argument, nullptr, kVanishAt},
                                         {"error-crlf", no_argument, nullptr, kErrorCrLf},
                                         {"busy", required_argument, nullptr, kBusy},
                                         {"status", required_argument, nullptr, kStatus},
                                         {"status-error", required_argument, nullptr, kStatusError},
                                         {"acmd-reply", required_argument, nullptr, kAcmdReply},
                                         {"lower-case-hex", no_argument, nullptr, kLowerCaseHex},
                                         {"model-code", required_argument, nullptr, kModelCode},
                                         {"product", required_argument, nullptr, kProduct},
                                         {"destination", required_argument, nullptr, kDestination},
                                         {"reply-delay", required_argument, nullptr, kReplyDelay},
                                         {"help", no_argument, nullptr, kHelp},
                                         {nullptr, 0, nullptr, 0}};

    int model = kDefaultModel;
    std::string imagePath, savePath, pathFile;
    bool pattern = false;
    bool identification = false;
    FakeRadioOptions faults;
    PtyRadioOptions pty;
    long v = 0;
    auto bad = [&](const char* what) {
        std::fprintf(stderr, "radio-emulator: bad value for --%s: %s\n%s", what, optarg ? optarg : "",
                     kUsage);
        return 2;
    };

    int opt;
    while ((opt = getopt_long(argc, argv, "", longOptions, nullptr)) != -1) {
        switch (opt) {
            case kModel:
                if (!ParseInt(optarg, 0, kModelCount - 1, v)) return bad("model");
                model = static_cast<int>(v);
                break;
            case kImage:
                imagePath = optarg;
                break;
            case kPattern:
                pattern = true;
                break;
            case kSave:
                savePath = optarg;
                break;
            case kPathFile:
                pathFile = optarg;
                break;
            case kLog:
                pty.logPath = optarg;
                break;
            case kPace:
                pty.baud = 9600;
                if (optarg) {
                    if (!ParseInt(optarg, 50, 4000000, v)) return bad("pace");
                    pty.baud = static_cast<int>(v);
                }
                break;
            case kMaxSeconds:
                if (!ParseInt(optarg, 1, 86400, v)) return bad("max-seconds");
                pty.maxRunMs = static_cast<int>(v * 1000);
                break;
            case kNoEcho:
                faults.noEcho = true;
                break;
            case kSilentAfter:
                if (!ParseInt(optarg, 0, 1000000, v)) return bad("silent-after");
                faults.silenceAfterBlock = static_cast<int>(v);
                break;
            case kBadChecksumAt:
                if (!ParseInt(optarg, 1, 1000000, v)) return bad("bad-checksum-at");
                faults.badChecksumAtBlock = static_cast<int>(v);
                break;
            case kErrorAt:
                if (!ParseInt(optarg, 1, 1000000, v)) return bad("error-at");
                faults.errorAtBlock = static_cast<int>(v);
                break;
            case kWrongAddressAt:
                if (!ParseInt(optarg, 1, 1000000, v)) return bad("wrong-address-at");
                faults.wrongAddressAtBlock = static_cast<int>(v);
                break;
            case kNoDataAt:
                if (!ParseInt(optarg, 1, 1000000, v)) return bad("no-data-at");
                faults.noDataAtBlock = static_cast<int>(v);
                break;
            case kOverlongLineAt:
                if (!ParseInt(optarg, 1, 1000000, v)) return bad("overlong-line-at");
                faults.overlongLineAtBlock = static_cast<int>(v);
                break;
            case kVanishAt:
                if (!ParseInt(optarg, 1, 1000000, v)) return bad("vanish-at");
                faults.vanishAtBlock = static_cast<int>(v);
                break;
            case kErrorCrLf:
                faults.errorEndsWithCrLf = true;
                break;
            case kBusy:
                if (!ParseInt(optarg, 0, 1000000, v)) return bad("busy");
                faults.busyCount = static_cast<int>(v);
                break;
            case kStatus:
                faults.readyStatus = optarg;
                break;
            case kStatusError:
                if (!ParseInt(optarg, 0, 1000000, v)) return bad("status-error");
                faults.statusErrorCount = static_cast<int>(v);
                break;
            case kAcmdReply:
                faults.acmdReply = optarg;
                break;
            case kLowerCaseHex:
                faults.lowerCaseHex = true;
                break;
            case kModelCode:
                if (!ParseInt(optarg, 0, 0xFFFF, v)) return bad("model-code");
                faults.modelCode = static_cast<uint16_t>(v);
                identification = true;
                break;
            case kProduct:
                if (!ParseInt(optarg, 0, 0xFF, v)) return bad("product");
                faults.productByte = static_cast<uint8_t>(v);
                identification = true;
                break;
            case kDestination:
                if (!ParseInt(optarg, 0, 3, v)) return bad("destination");
                faults.destinationBits = static_cast<int>(v);
                identification = true;
                break;
            case kReplyDelay:
                if (!ParseInt(optarg, 0, 60000, v)) return bad("reply-delay");
                faults.replyDelayMs = static_cast<int>(v);
                break;
            case kHelp:
                std::fputs(kUsage, stdout);
                return 0;
            default:
                std::fputs(kUsage, stderr);
                return 2;
        }
    }
    if (optind < argc) {
        std::fprintf(stderr, "radio-emulator: unexpected argument %s\n%s", argv[optind], kUsage);
        return 2;
    }

    FakeRadio radio(model, faults);
    std::string error;
    if (!imagePath.empty()) {
        if (!LoadImage(imagePath, radio, error)) {
            std::fprintf(stderr, "radio-emulator: %s\n", error.c_str());
            return 1;
        }
    } else {
        if (!pattern) {
            RadioData data;
            NewDefaultImage(data, model, BandExpansionCodes{});
            radio.image() = data.image;
        }
        // A radio carries its identification: the model codes and product byte of the model, and the
        // destination of its image unless the options name others.
        if (!radio.options().destinationBits)
            radio.options().destinationBits = DestinationBitsOf(radio.image());
        identification = true;
    }
    // A file's image keeps its own identification unless the options name another one.
    if (identification) radio.ApplyIdentification();

    // The signals are taken only while the emulator waits, so a stop request is never lost.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGTERM);
    sigaddset(&stopSignals, SIGINT);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
    struct sigaction sa {};
    sa.sa_handler = OnSignal;
    sigaction(SIGTERM, &sa, nullptr);
    sigaction(SIGINT, &sa, nullptr);
    signal(SIGPIPE, SIG_IGN);

    PtyRadio emulator(radio, pty);
    if (!emulator.Create(error)) {
        std::fprintf(stderr, "radio-emulator: %s\n", error.c_str());
        return 1;
    }
    std::cout << emulator.SlavePath() << std::endl;
    if (!pathFile.empty() && !WritePathFile(pathFile, emulator.SlavePath())) {
        std::fprintf(stderr, "radio-emulator: cannot write %s\n", pathFile.c_str());
        return 1;
    }
    emulator.Run(gStop);
    if (emulator.Vanished()) return 0;
    if (!savePath.empty() && !SaveImage(savePath, radio)) {
        std::fprintf(stderr, "radio-emulator: cannot write %s\n", savePath.c_str());
        return 1;
    }
    return 0;
}
