// Holds gBusy set while the program itself fills the channel page, and restores it on every way out.
#pragma once

#include "model/State.h"

namespace pages {

class ScopedBusy {
  public:
    ScopedBusy() : saved_(gBusy) { gBusy = true; }
    ~ScopedBusy() { gBusy = saved_; }
    ScopedBusy(const ScopedBusy&) = delete;
    ScopedBusy& operator=(const ScopedBusy&) = delete;

  private:
    bool saved_;
};

}  // namespace pages
