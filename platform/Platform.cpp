#include "platform/Platform.h"

namespace {

class FirstButtonPrompter : public Prompter {
public:
    MsgResult Show(const std::string&, const std::string&, MsgIcon, MsgButtons buttons) override {
        switch (buttons) {
            case MsgButtons::YesNo:
            case MsgButtons::YesNoCancel: return MsgResult::Yes;
            case MsgButtons::RetryCancel: return MsgResult::Retry;
            default: return MsgResult::Ok;
        }
    }
};

FirstButtonPrompter gDefaultPrompter;
SystemClock gDefaultClock;
Prompter* gPrompter = &gDefaultPrompter;
Clock* gClockService = &gDefaultClock;

}  // namespace

Prompter& ThePrompter() { return *gPrompter; }
Clock& TheClock() { return *gClockService; }
void InstallPrompter(Prompter* p) { gPrompter = p ? p : &gDefaultPrompter; }
void InstallClock(Clock* c) { gClockService = c ? c : &gDefaultClock; }
