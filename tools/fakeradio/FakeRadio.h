// A radio in clone mode together with its echoing programming cable, played in software. It is fed the
// bytes the PC sends and produces the bytes the PC receives: first the cable's echo of each byte, then the
// radio's answers. It holds the memory image of one model, speaks the clone protocol as the radio does,
// logs every exchange and can be told to misbehave.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "model/State.h"

struct FakeRadioOptions {
    // The cable returns nothing of what the PC sends.
    bool noEcho = false;
    // The radio answers nothing more once this many block requests (reads and writes) were answered;
    // 0: silent from the start (not in clone mode); -1: never.
    int silenceAfterBlock = -1;
    // Faults of one block request, counted from 1 over all reads and writes ("#KMPRD", "#KMPWR"); 0 = off.
    int badChecksumAtBlock = 0;   // read: the data line's checksum is wrong; write: answered "#CMDSM"
    int errorAtBlock = 0;         // answered "ERROR" instead of "#CMDOK"
    int wrongAddressAtBlock = 0;  // read: the data line names the next block's address
    int noDataAtBlock = 0;        // read: "#CMDOK" and then nothing
    // read: a data line that goes on for overlongLineBytes characters without CR LF.
    int overlongLineAtBlock = 0;
    int overlongLineBytes = 100000;
    // The line goes dead in the middle of this block request, as when the cable is pulled: a read gets
    // "#CMDOK" and half its data line, a write half the echo of its request; after that nothing comes.
    int vanishAtBlock = 0;
    // Status: "01" (busy) for the first busyCount requests, then readyStatus; the first statusErrorCount
    // requests are refused with "ERROR".
    int busyCount = 0;
    std::string readyStatus = "00";
    int statusErrorCount = 0;
    // Every "ERROR" of the radio is followed by CR LF.
    bool errorEndsWithCrLf = false;
    // The answer to "ACMD:002" (CR LF follows); empty: no answer.
    std::string acmdReply = "OK";
    // Hexadecimal digits of the radio's lines in lower case.
    bool lowerCaseHex = false;
    // Identification bytes put into the image at construction (and by ApplyIdentification) instead of
    // those of the model: both model-code words, the product byte 0x3FF2, bits 5-4 of 0xA8 (0-3).
    std::optional<uint16_t> modelCode = std::nullopt;
    std::optional<uint8_t> productByte = std::nullopt;
    std::optional<int> destinationBits = std::nullopt;
    // Pacing for whoever carries the bytes: the radio's answers follow the echo after this many ms.
    int replyDelayMs = 0;
};

// The destination bits of an image as destinationBits counts them (0-3).
int DestinationBitsOf(const Image& image);

// One thing the PC sent (a line without CR LF, or a single byte outside a line) and what the radio
// answered; port events appear as "(open)" and "(close)".
struct FakeRadioExchange {
    std::string request;  // the line, or "P", "0", "CAN", or the byte in hexadecimal ("<1B>")
    std::string command;  // its head: "#KMPRD", "ACMD:002", "P", ...
    int block = 0;        // 1.. for block requests
    int address = -1;     // block requests
    int length = -1;
    std::string answer;  // the radio's bytes (the echo not included)
};

// A piece of output: the cable's echo comes at once, the radio's answers after replyDelayMs.
struct FakeRadioChunk {
    std::vector<uint8_t> bytes;
    bool echo = false;
};

class FakeRadio {
  public:
    // An image of the model (0-6): a fixed pattern of bytes with the model's identification (model codes,
    // product byte 2 for a 16384-byte image, destination bits 0) unless the options say otherwise.
    explicit FakeRadio(int model, FakeRadioOptions options = {});

    void Feed(const uint8_t* data, int n);
    void Feed(const std::vector<uint8_t>& data) { Feed(data.data(), static_cast<int>(data.size())); }
    // Everything produced since the last call, in order.
    std::vector<uint8_t> TakeOutput();
    std::vector<FakeRadioChunk> TakeChunks();
    bool HasOutput() const { return !chunks_.empty(); }

    // The PC opened or closed the port: a partial line is dropped and undelivered output discarded;
    // the radio stays in clone mode (a handshake done before still counts).
    void OnPortOpened();
    void OnPortClosed();

    Image& image() { return image_; }
    const Image& image() const { return image_; }
    int imageLast() const { return imageLast_; }
    int model() const { return model_; }
    FakeRadioOptions& options() { return options_; }
    // Writes the identification bytes of the model, or those the options give, into the image.
    void ApplyIdentification();

    const std::vector<FakeRadioExchange>& log() const { return log_; }
    void ClearLog() { log_.clear(); }
    // The exchanges with this head, in order.
    std::vector<FakeRadioExchange> Requests(const std::string& command) const;
    // Address and length of every read or write request, in order.
    std::vector<std::pair<int, int>> Reads() const;
    std::vector<std::pair<int, int>> Writes() const;
    bool connected() const { return connected_; }
    // The line went dead (vanishAtBlock): the last bytes were produced and nothing more will be.
    bool vanished() const { return vanished_; }
    int blockCount() const { return blocks_; }

    // The pattern byte at an address (the image's initial content).
    static uint8_t PatternByte(int address);

  private:
    void HandleByte(uint8_t b);
    void HandleLine(const std::string& line);
    void HandleStatus(FakeRadioExchange& ex);
    void HandleRead(FakeRadioExchange& ex, const std::vector<std::string>& fields);
    void HandleWrite(FakeRadioExchange& ex, const std::vector<std::string>& fields);
    void Answer(FakeRadioExchange& ex, const std::string& text);
    void Refuse(FakeRadioExchange& ex);  // "ERROR"
    void Echo(uint8_t b);
    bool Silent() const;
    std::string Hex(const std::string& upper) const;
    std::string Framed(const std::string& body) const;  // body + checksum + CR LF

    int model_;
    FakeRadioOptions options_;
    Image image_{};
    int imageLast_;
    std::vector<FakeRadioChunk> chunks_;
    std::vector<FakeRadioExchange> log_;
    std::string line_;
    bool inLine_ = false;
    bool handshakeP_ = false;
    bool connected_ = false;
    bool vanished_ = false;
    int blocks_ = 0;          // block requests received
    int blocksAnswered_ = 0;  // block requests answered
    int statusRequests_ = 0;
};
