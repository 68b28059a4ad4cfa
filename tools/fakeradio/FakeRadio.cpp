#include "tools/fakeradio/FakeRadio.h"

#include <algorithm>
#include <cctype>

#include "model/ImageBits.h"
#include "model/ImageFields.h"
#include "model/Models.h"

// The radio's own reading and writing of frames, kept apart from the program's so that each checks
// the other.
namespace {

constexpr uint8_t kCan = 0x18;
constexpr uint8_t kAck = 0x06;
constexpr uint8_t kCr = 0x0D;
constexpr uint8_t kLf = 0x0A;
constexpr int kProductAddr = imageaddr::kProductType;
constexpr int kMaxBlock = 16;
// Where a write request's echo breaks off when the line goes dead under it.
constexpr size_t kVanishInRequestAt = 10;

// Fills from the right, so digits that do not fit in width are dropped at the high end: 0x1A with
// width 4 gives "001A", 0x123 with width 2 gives "23".
std::string HexDigits(unsigned v, int width) {
    static const char digits[] = "0123456789ABCDEF";
    std::string s(static_cast<size_t>(width), '0');
    for (int i = width - 1; i >= 0; --i, v >>= 4) s[static_cast<size_t>(i)] = digits[v & 0xF];
    return s;
}

// Strict: exactly the characters given, all hexadecimal digits of either case.
bool ParseHex(const std::string& s, int& value) {
    if (s.empty() || s.size() > 8) return false;
    // On failure value may hold a partial result, so callers use it only when true is returned.
    value = 0;
    for (char c : s) {
        if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
        value = value * 16 + (std::isdigit(static_cast<unsigned char>(c))
                                  ? c - '0'
                                  : std::toupper(static_cast<unsigned char>(c)) - 'A' + 10);
    }
    return true;
}

uint8_t Xor(const std::string& s) {
    uint8_t x = 0;
    for (char c : s) x ^= static_cast<uint8_t>(c);
    return x;
}

// The last two characters are the checksum and everything before them is covered, including the
// tab in front of it. For "AB" the XOR is 0x41 ^ 0x42 = 0x03, so "AB03" passes.
bool ChecksumOk(const std::string& line) {
    if (line.size() < 3) return false;
    int sum = 0;
    return ParseHex(line.substr(line.size() - 2), sum) && sum == Xor(line.substr(0, line.size() - 2));
}

// Keeps empty fields and returns at least one element, even for an empty string; HandleLine relies
// on that when it takes fields[0].
std::vector<std::string> Split(const std::string& s) {
    std::vector<std::string> out;
    size_t start = 0;
    for (;;) {
        size_t tab = s.find('\t', start);
        out.push_back(s.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
        if (tab == std::string::npos) return out;
        start = tab + 1;
    }
}

}  // namespace

int DestinationBitsOf(const Image& image) {
    return GetBit(image, imageaddr::kDestinationBit) * 2 + GetBit(image, imageaddr::kSecondDestinationBit);
}

uint8_t FakeRadio::PatternByte(int address) {
    // The term with address >> 8 keeps the pattern from repeating every 256 bytes: address 0 gives
    // 0x5B and address 0x100 gives 0x68, so data read from the wrong page shows up.
    return static_cast<uint8_t>((address * 7 + (address >> 8) * 13 + 0x5B) & 0xFF);
}

FakeRadio::FakeRadio(int model, FakeRadioOptions options)
    : model_(model), options_(std::move(options)), imageLast_(GetModelImageLast(model)) {
    for (int a = 0; a < kImageSize; ++a) image_[static_cast<size_t>(a)] = PatternByte(a);
    ApplyIdentification();
}

void FakeRadio::ApplyIdentification() {
    int32_t addr1 = 0;
    int32_t addr2 = 0;
    GetModelCodeAddrs(model_, addr1, addr2);
    const uint16_t code = options_.modelCode.value_or(GetModelCode(model_));
    for (int32_t a : {addr1, addr2}) {
        image_[static_cast<size_t>(a)] = static_cast<uint8_t>(code >> 8);
        image_[static_cast<size_t>(a) + 1] = static_cast<uint8_t>(code & 0xFF);
    }
    if (imageLast_ == kImageLast16k) image_[kProductAddr] = options_.productByte.value_or(2);
    const int dest = options_.destinationBits.value_or(0) & 3;
    SetBit(image_, dest >> 1, imageaddr::kDestinationBit);
    SetBit(image_, dest & 1, imageaddr::kSecondDestinationBit);
}

bool FakeRadio::Silent() const {
    // Compares answered requests, not received ones. With a limit of 2, two block requests are
    // answered and the third is only logged.
    return options_.silenceAfterBlock >= 0 && blocksAnswered_ >= options_.silenceAfterBlock;
}

std::string FakeRadio::Hex(const std::string& upper) const {
    if (!options_.lowerCaseHex) return upper;
    std::string s = upper;
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

std::string FakeRadio::Framed(const std::string& body) const {
    // The checksum covers the body as it will be sent, so body must already have its final letter
    // case: lower-case digits give a different XOR.
    return body + Hex(HexDigits(Xor(body), 2)) + "\r\n";
}

void FakeRadio::Echo(uint8_t b) {
    if (options_.noEcho) return;
    // Successive echo bytes share one chunk; after an answer a new one is started, so that later
    // echo stays behind that answer.
    if (chunks_.empty() || !chunks_.back().echo) chunks_.push_back({{}, true});
    chunks_.back().bytes.push_back(b);
}

void FakeRadio::Answer(FakeRadioExchange& ex, const std::string& text) {
    if (text.empty()) return;
    ex.answer += text;
    chunks_.push_back({std::vector<uint8_t>(text.begin(), text.end()), false});
}

void FakeRadio::Refuse(FakeRadioExchange& ex) {
    Answer(ex, options_.errorEndsWithCrLf ? "ERROR\r\n" : "ERROR");
}

void FakeRadio::Feed(const uint8_t* data, int n) {
    for (int i = 0; i < n && !vanished_; ++i) {
        // The echo must be queued before the byte is handled, because handling a line's last byte
        // queues the answer.
        Echo(data[i]);
        HandleByte(data[i]);
        // A write cut off here never reaches HandleLine, which does the counting, so the request
        // is compared as blocks_ + 1 and then counted and logged in this place. Ten characters are
        // "#KMPWR", a tab and three more, so address and length stay -1 in the log.
        if (inLine_ && line_.size() == kVanishInRequestAt && options_.vanishAtBlock == blocks_ + 1 &&
            line_.rfind("#KMPWR", 0) == 0) {
            ++blocks_;
            vanished_ = true;
            FakeRadioExchange ex;
            ex.request = line_;
            ex.command = "#KMPWR";
            ex.block = blocks_;
            log_.push_back(ex);
        }
    }
}

std::vector<uint8_t> FakeRadio::TakeOutput() {
    std::vector<uint8_t> out;
    for (const FakeRadioChunk& c : chunks_) out.insert(out.end(), c.bytes.begin(), c.bytes.end());
    chunks_.clear();
    return out;
}

std::vector<FakeRadioChunk> FakeRadio::TakeChunks() {
    std::vector<FakeRadioChunk> out;
    out.swap(chunks_);
    return out;
}

void FakeRadio::OnPortOpened() {
    line_.clear();
    inLine_ = false;
    // A "P" from before the port event cannot be completed by a "0" after it. connected_, the
    // block counters and the log are left as they are.
    handshakeP_ = false;
    chunks_.clear();
    FakeRadioExchange ex;
    ex.request = ex.command = "(open)";
    log_.push_back(ex);
}

void FakeRadio::OnPortClosed() {
    line_.clear();
    inLine_ = false;
    handshakeP_ = false;
    chunks_.clear();
    FakeRadioExchange ex;
    ex.request = ex.command = "(close)";
    log_.push_back(ex);
}

void FakeRadio::HandleByte(uint8_t b) {
    if (inLine_) {
        if (b == kLf) {
            // LF alone ends a line; a CR directly before it is dropped, so the checksum is taken
            // over the text only.
            if (!line_.empty() && line_.back() == '\r') line_.pop_back();
            std::string line;
            line.swap(line_);
            inLine_ = false;
            HandleLine(line);
        } else {
            // Inside a line "P", "0" and CAN are ordinary characters, with no handshake or cancel
            // meaning.
            line_ += static_cast<char>(b);
        }
        return;
    }
    // Outside a line: the single bytes of the handshake and of a cancel.
    FakeRadioExchange ex;
    if (b == 'P') {
        ex.request = ex.command = "P";
        handshakeP_ = true;
        if (!Silent()) Answer(ex, "P");
    } else if (b == '0') {
        ex.request = ex.command = "0";
        // "0" connects only when a "P" is pending, and gets no answer of its own. Nothing here
        // clears connected_ again, not even a cancel.
        if (handshakeP_) connected_ = true;
        handshakeP_ = false;
    } else if (b == kCan) {
        ex.request = ex.command = "CAN";
        if (!Silent()) Answer(ex, std::string(1, static_cast<char>(kAck)));
    } else if (b == kCr || b == kLf) {
        // Stray line ends between lines are neither answered nor logged.
        return;
    } else {
        line_ += static_cast<char>(b);
        inLine_ = true;
        return;
    }
    log_.push_back(ex);
}

void FakeRadio::HandleLine(const std::string& line) {
    FakeRadioExchange ex;
    ex.request = line;
    std::vector<std::string> fields = Split(line);
    ex.command = fields[0];
    const bool blockRequest = ex.command == "#KMPRD" || ex.command == "#KMPWR";
    if (blockRequest) {
        // Counted before the connection and silence checks, so unanswered requests also use up a
        // block number.
        ex.block = ++blocks_;
        int v = 0;
        // A field that is absent or not hexadecimal leaves -1, which the read and write handlers
        // refuse.
        if (fields.size() > 1 && ParseHex(fields[1], v)) ex.address = v;
        if (fields.size() > 2 && ParseHex(fields[2], v)) ex.length = v;
    }
    if (!connected_ || Silent()) {
        log_.push_back(ex);
        return;
    }
    if (ex.command == "ACMD:002") {
        if (!options_.acmdReply.empty()) Answer(ex, options_.acmdReply + "\r\n");
    } else if (ex.command == "#CMDSY") {
        Answer(ex, "#CMDOK\r\n");
    } else if (ex.command == "#CMDOK" || ex.command == "#CMDSM" || ex.command == "#CMDUN" ||
               ex.command == "#CMDER") {
        // The PC's verdict on the radio's last line: nothing to answer.
    } else if (ex.command == "#KMPSR") {
        if (ChecksumOk(line)) {
            HandleStatus(ex);
        } else {
            Answer(ex, "#CMDSM\r\n");
        }
    } else if (blockRequest) {
        if (!ChecksumOk(line)) {
            Answer(ex, "#CMDSM\r\n");
        } else if (ex.command == "#KMPRD") {
            HandleRead(ex, fields);
        } else {
            HandleWrite(ex, fields);
        }
        // Refusals and checksum errors count as answered too. Counting after the answer lets the
        // request that reaches silenceAfterBlock still get its reply.
        ++blocksAnswered_;
    } else {
        Answer(ex, "#CMDUN\r\n");
    }
    log_.push_back(ex);
}

void FakeRadio::HandleStatus(FakeRadioExchange& ex) {
    ++statusRequests_;
    // Errors come first, then busy, then ready. With statusErrorCount 1 and busyCount 2, request 1
    // is refused, 2 and 3 report "01", and 4 reports readyStatus.
    if (statusRequests_ <= options_.statusErrorCount) {
        Refuse(ex);
        return;
    }
    const bool busy = statusRequests_ - options_.statusErrorCount <= options_.busyCount;
    Answer(ex, "#CMDOK\r\n");
    Answer(ex, Framed("#KMPSD\t" + Hex(busy ? "01" : options_.readyStatus) + "\t"));
}

void FakeRadio::HandleRead(FakeRadioExchange& ex, const std::vector<std::string>& fields) {
    if (ex.block == options_.errorAtBlock) {
        Refuse(ex);
        return;
    }
    // The four fields are command, address, length and checksum. A block may end exactly on
    // imageLast_: if that is 0x3FFF, 16 bytes at 0x3FF0 pass and at 0x3FF1 are refused.
    if (fields.size() != 4 || ex.address < 0 || ex.length < 1 || ex.length > kMaxBlock ||
        ex.address + ex.length > imageLast_ + 1) {
        Refuse(ex);
        return;
    }
    Answer(ex, "#CMDOK\r\n");
    if (ex.block == options_.noDataAtBlock) return;
    if (ex.block == options_.overlongLineAtBlock) {
        // The clamp keeps a negative count from turning into a huge size_t.
        Answer(ex,
               "#KMPDT\t" + std::string(static_cast<size_t>(std::max(0, options_.overlongLineBytes)), '0'));
        return;
    }
    std::string data;
    for (int i = 0; i < ex.length; ++i) data += HexDigits(image_[static_cast<size_t>(ex.address + i)], 2);
    // Only the address named in the line is wrong; the data still comes from the requested one and
    // the checksum matches. A request for 16 bytes at 0x0010 is answered as 0x0020.
    const int named = ex.block == options_.wrongAddressAtBlock ? ex.address + ex.length : ex.address;
    std::string body = "#KMPDT\t" + Hex(HexDigits(static_cast<unsigned>(named), 4)) + "\t" +
                       Hex(HexDigits(static_cast<unsigned>(ex.length), 2)) + "\t" + Hex(data) + "\t";
    std::string out = Framed(body);
    if (ex.block == options_.badChecksumAtBlock) {
        // Flip the checksum's last digit.
        char& c = out[out.size() - 3];
        c = c == '0' ? '1' : '0';
    }
    if (ex.block == options_.vanishAtBlock) {
        // A 16-byte block makes a line of 52 characters, of which 26 are sent. vanished_ then
        // stops Feed before its next byte.
        out.resize(out.size() / 2);
        vanished_ = true;
    }
    Answer(ex, out);
}

void FakeRadio::HandleWrite(FakeRadioExchange& ex, const std::vector<std::string>& fields) {
    if (ex.block == options_.errorAtBlock) {
        Refuse(ex);
        return;
    }
    if (ex.block == options_.badChecksumAtBlock) {
        Answer(ex, "#CMDSM\r\n");
        return;
    }
    // The field count is tested first, so fields[3] exists when its size is compared; 16 bytes
    // need 32 digits.
    if (fields.size() != 5 || ex.address < 0 || ex.length < 1 || ex.length > kMaxBlock ||
        ex.address + ex.length > imageLast_ + 1 || fields[3].size() != static_cast<size_t>(ex.length) * 2) {
        Refuse(ex);
        return;
    }
    // The data is decoded completely before the image is touched, so a bad digit anywhere leaves
    // the image unchanged.
    std::vector<uint8_t> bytes;
    for (int i = 0; i < ex.length; ++i) {
        int v = 0;
        if (!ParseHex(fields[3].substr(static_cast<size_t>(i) * 2, 2), v)) {
            Refuse(ex);
            return;
        }
        bytes.push_back(static_cast<uint8_t>(v));
    }
    for (int i = 0; i < ex.length; ++i)
        image_[static_cast<size_t>(ex.address + i)] = bytes[static_cast<size_t>(i)];
    Answer(ex, "#CMDOK\r\n");
}

std::vector<FakeRadioExchange> FakeRadio::Requests(const std::string& command) const {
    std::vector<FakeRadioExchange> out;
    for (const FakeRadioExchange& ex : log_) {
        if (ex.command == command) out.push_back(ex);
    }
    return out;
}

std::vector<std::pair<int, int>> FakeRadio::Reads() const {
    std::vector<std::pair<int, int>> out;
    for (const FakeRadioExchange& ex : log_) {
        // Refused and unanswered requests are listed as well, with -1 for an address or length
        // that could not be parsed.
        if (ex.command == "#KMPRD") out.emplace_back(ex.address, ex.length);
    }
    return out;
}

std::vector<std::pair<int, int>> FakeRadio::Writes() const {
    std::vector<std::pair<int, int>> out;
    for (const FakeRadioExchange& ex : log_) {
        // Repeated requests appear once per attempt, and a write cut off by vanishAtBlock appears
        // as (-1, -1).
        if (ex.command == "#KMPWR") out.emplace_back(ex.address, ex.length);
    }
    return out;
}
