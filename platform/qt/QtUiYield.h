// Lets Qt handle its pending events (repaints, timers, the Cancel button) between the polls of a long
// operation.
#pragma once

#include "platform/UiYield.h"

class QtUiYield : public UiYield {
public:
    void Yield() override;
};
