/*
 * Carries bytes between a caller and the FakeRadio under simulated time. Write feeds the radio at
 * once and queues its output with due times; BytesWaiting and Read release only what is due, and
 * WaitForInput moves the clock forward.
 */
#include "tools/fakeradio/FakeRadioPort.h"

#include <algorithm>

bool FakeRadioPort::Open(int portNumber, int& errorNumber, std::string& errorText) {
    lastPortNumber = portNumber;
    if (open_) {
        errorNumber = 8005;
        errorText = "Port already open";
        return false;
    }
    if (failOpen) {
        errorNumber = openErrorNumber;
        errorText = openErrorText;
        return false;
    }
    open_ = true;
    ++openCount;
    input_.clear();
    radio_.OnPortOpened();
    return true;
}

void FakeRadioPort::Close() {
    // Closing a closed port counts nothing and leaves no "(close)" in the radio's log.
    if (!open_) return;
    open_ = false;
    ++closeCount;
    input_.clear();
    radio_.OnPortClosed();
}

int FakeRadioPort::BytesWaiting() {
    if (!open_) return 0;
    const int64_t now = clock_.NowMs();
    int n = 0;
    for (const Pending& p : input_) {
        // Due times never decrease along the queue, so the first byte not yet due ends the count.
        if (p.dueMs > now) break;
        ++n;
    }
    return n;
}

int FakeRadioPort::Read(uint8_t* buffer, int max) {
    int n = std::min(max, BytesWaiting());
    for (int i = 0; i < n; ++i) {
        buffer[i] = input_.front().byte;
        input_.pop_front();
    }
    return n;
}

bool FakeRadioPort::Write(const uint8_t* data, int count) {
    if (!open_) return false;
    // Only successful writes are counted: with 2, the third fails and the radio sees none of it.
    if (failWritesAfter >= 0 && writeCount >= failWritesAfter) return false;
    ++writeCount;
    written.insert(written.end(), data, data + count);
    radio_.Feed(data, count);
    const int64_t now = clock_.NowMs();
    const int64_t answerDue = now + std::max(0, radio_.options().replyDelayMs);
    for (const FakeRadioChunk& c : radio_.TakeChunks()) {
        // Never ahead of what is already queued, so the order of the bytes is kept.
        int64_t due = c.echo ? now : answerDue;
        // With an answer due at 50, echo written at 10 also waits until 50.
        if (!input_.empty()) due = std::max(due, input_.back().dueMs);
        for (uint8_t b : c.bytes) input_.push_back({b, due});
    }
    return true;
}

bool FakeRadioPort::WaitForInput(int timeoutMs) {
    if (BytesWaiting() > 0) return true;
    const int64_t limit = clock_.NowMs() + std::max(0, timeoutMs);
    if (open_ && !input_.empty() && input_.front().dueMs <= limit) {
        // Advances just to the first byte's due time; otherwise the whole timeout passes, even on
        // a closed port.
        clock_.Advance(input_.front().dueMs - clock_.NowMs());
        return true;
    }
    clock_.Advance(limit - clock_.NowMs());
    return false;
}
