#include "platform/Platform.h"

namespace {

// Nobody sees these boxes: each question takes the answer that lets nothing go ahead, so no step that
// overwrites or discards anything can be confirmed by itself.
class NobodyPrompter : public Prompter {
  public:
    MsgResult Show(const std::string&, const std::string&, MsgIcon, MsgButtons buttons) override {
        switch (buttons) {
            case MsgButtons::YesNo:
                return MsgResult::No;
            case MsgButtons::OkCancel:
            case MsgButtons::YesNoCancel:
            case MsgButtons::RetryCancel:
                return MsgResult::Cancel;
            case MsgButtons::Ok:
                break;
        }
        return MsgResult::Ok;
    }
};

NobodyPrompter gDefaultPrompter;
SystemClock gDefaultClock;
Prompter* gPrompter = &gDefaultPrompter;
Clock* gClockService = &gDefaultClock;

}  // namespace

Prompter& ThePrompter() { return *gPrompter; }
Clock& TheClock() { return *gClockService; }
void InstallPrompter(Prompter* p) { gPrompter = p ? p : &gDefaultPrompter; }
void InstallClock(Clock* c) { gClockService = c ? c : &gDefaultClock; }
