#include "tools/emulator/PtyRadio.h"

#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

// How often a closed slave is looked at again: a hung-up master reports readiness at once, so waiting
// on it would spin.
constexpr auto kClosedPollInterval = std::chrono::milliseconds(2);
// Longest wait without looking at the clock (maximum run time).
constexpr auto kLongestWait = std::chrono::milliseconds(200);
// When the line goes dead: the time the program has to take the last bytes before the terminal closes
// (a closing master discards what the slave has not read yet).
constexpr auto kLastBytesLinger = std::chrono::milliseconds(100);

timespec ToTimespec(std::chrono::steady_clock::duration d) {
    if (d < d.zero()) d = d.zero();
    auto s = std::chrono::duration_cast<std::chrono::seconds>(d);
    auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(d - s);
    return timespec{static_cast<time_t>(s.count()), static_cast<long>(ns.count())};
}

bool SetRaw(int fd) {
    termios t{};
    if (::tcgetattr(fd, &t) != 0) return false;
    ::cfmakeraw(&t);
    return ::tcsetattr(fd, TCSANOW, &t) == 0;
}

}  // namespace

std::string EscapeForLog(const std::string& bytes) {
    std::string out;
    for (unsigned char c : bytes) {
        if (c == '\t') {
            out += "\\t";
        } else if (c == '\r') {
            out += "\\r";
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\\') {
            out += "\\\\";
        } else if (c >= 0x20 && c < 0x7F) {
            out += static_cast<char>(c);
        } else {
            char buf[8];
            std::snprintf(buf, sizeof buf, "<%02X>", c);
            out += buf;
        }
    }
    return out;
}

PtyRadio::PtyRadio(FakeRadio& radio, PtyRadioOptions options)
    : radio_(radio), options_(std::move(options)), start_(Clock::now()) {
    if (options_.baud > 0) {
        byteTime_ =
            std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(10.0 / options_.baud));
    }
}

PtyRadio::~PtyRadio() {
    if (master_ >= 0) ::close(master_);
}

bool PtyRadio::Create(std::string& error) {
    master_ = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    char name[256];
    if (master_ < 0 || ::grantpt(master_) != 0 || ::unlockpt(master_) != 0 ||
        ::ptsname_r(master_, name, sizeof name) != 0) {
        error = std::string("pseudo-terminal: ") + std::strerror(errno);
        return false;
    }
    slavePath_ = name;
    // Raw from the start, so nothing this side sends is echoed or changed by the line discipline before
    // the program sets its own mode. The settings stay with the terminal after this close, which also
    // puts the master in the state it has whenever the program holds no open slave.
    int slave = ::open(name, O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (slave < 0 || !SetRaw(slave) || !SetRaw(master_)) {
        error = std::string("pseudo-terminal settings: ") + std::strerror(errno);
        if (slave >= 0) ::close(slave);
        return false;
    }
    ::close(slave);
    if (!options_.logPath.empty()) {
        log_.open(options_.logPath, std::ios::out | std::ios::trunc);
        if (!log_) {
            error = "cannot write the log " + options_.logPath;
            return false;
        }
    }
    Log("emulator on " + slavePath_ +
        (options_.baud > 0 ? ", paced at " + std::to_string(options_.baud) + " baud" : ""));
    return true;
}

void PtyRadio::Log(const std::string& text) {
    if (!log_.is_open()) return;
    double t = std::chrono::duration<double>(Clock::now() - start_).count();
    char stamp[32];
    std::snprintf(stamp, sizeof stamp, "%10.3f ", t);
    log_ << stamp << text << '\n';
    log_.flush();
}

void PtyRadio::LogNewExchanges() {
    const auto& log = radio_.log();
    for (; logged_ < log.size(); ++logged_) {
        const FakeRadioExchange& ex = log[logged_];
        std::string line = "PC> " + EscapeForLog(ex.request);
        if (!ex.answer.empty()) line += "    RADIO> " + EscapeForLog(ex.answer);
        Log(line);
    }
}

void PtyRadio::DropStaleInput() {
    // What the program did not take before it closed is lost, as on a real port: empty the slave's input.
    int slave = ::open(slavePath_.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (slave < 0) return;
    ::tcflush(slave, TCIFLUSH);
    ::close(slave);
}

void PtyRadio::OnSlaveClosed() {
    slaveOpen_ = false;
    queue_.clear();
    radio_.OnPortClosed();
    DropStaleInput();
    LogNewExchanges();
}

void PtyRadio::OnInput(Clock::time_point now) {
    uint8_t buf[4096];
    ssize_t n = ::read(master_, buf, sizeof buf);
    if (n <= 0) return;
    radio_.Feed(buf, static_cast<int>(n));
    const auto answerDue = now + std::chrono::milliseconds(std::max(0, radio_.options().replyDelayMs));
    for (FakeRadioChunk& c : radio_.TakeChunks()) {
        Chunk chunk;
        chunk.bytes = std::move(c.bytes);
        chunk.due = c.echo ? now : answerDue;
        queue_.push_back(std::move(chunk));
    }
    LogNewExchanges();
}

PtyRadio::Clock::time_point PtyRadio::SendDue(Clock::time_point now) {
    std::vector<uint8_t> out;
    Clock::time_point next = Clock::time_point::max();
    while (!queue_.empty()) {
        Chunk& c = queue_.front();
        // A byte is on the program's side once its 10 bits have crossed the line after the previous one.
        Clock::time_point begins = std::max(lineFreeAt_, c.due);
        Clock::time_point arrives = begins + byteTime_;
        if (arrives > now) {
            next = arrives;
            break;
        }
        if (byteTime_ == Clock::duration::zero()) {
            out.insert(out.end(), c.bytes.begin() + static_cast<long>(c.sent), c.bytes.end());
            c.sent = c.bytes.size();
        } else {
            out.push_back(c.bytes[c.sent++]);
        }
        lineFreeAt_ = arrives;
        if (c.sent == c.bytes.size()) queue_.pop_front();
    }
    size_t done = 0;
    while (done < out.size()) {
        ssize_t n = ::write(master_, out.data() + done, out.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;  // the program is gone; its close is seen at the next wait
        done += static_cast<size_t>(n);
    }
    return next;
}

void PtyRadio::Run(volatile std::sig_atomic_t& stop) {
    sigset_t waitMask;
    ::pthread_sigmask(SIG_SETMASK, nullptr, &waitMask);
    ::sigdelset(&waitMask, SIGTERM);
    ::sigdelset(&waitMask, SIGINT);
    const Clock::time_point end = start_ + std::chrono::milliseconds(options_.maxRunMs);

    while (!stop) {
        Clock::time_point now = Clock::now();
        if (now >= end) {
            Log("maximum run time reached");
            break;
        }
        Clock::time_point next = slaveOpen_ ? SendDue(now) : Clock::time_point::max();
        if (radio_.vanished() && queue_.empty()) {
            LogNewExchanges();
            Log("the line goes dead");
            timespec linger = ToTimespec(kLastBytesLinger);
            ::ppoll(nullptr, 0, &linger, &waitMask);
            ::close(master_);
            master_ = -1;
            vanished_ = true;
            return;
        }
        Clock::time_point wakeAt = std::min({next, end, now + kLongestWait});
        pollfd p{master_, POLLIN, 0};
        timespec timeout = ToTimespec(wakeAt - now);
        int r = ::ppoll(&p, 1, &timeout, &waitMask);
        if (r < 0) continue;  // a signal: the loop looks at stop
        now = Clock::now();
        if (p.revents & POLLHUP) {
            // No slave open: either the program closed its port or has not opened it yet.
            if (slaveOpen_) OnSlaveClosed();
            timespec pause = ToTimespec(kClosedPollInterval);
            ::ppoll(nullptr, 0, &pause, &waitMask);
            continue;
        }
        if (!slaveOpen_) {
            slaveOpen_ = true;
            lineFreeAt_ = now;
            radio_.OnPortOpened();
            LogNewExchanges();
        }
        if (p.revents & POLLIN) OnInput(now);
    }
    if (stop) Log("stopped by signal");
}
