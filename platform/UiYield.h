// Lets the user interface handle its pending events between the polls of a long operation.
#pragma once

class UiYield {
public:
    virtual ~UiYield() = default;
    virtual void Yield() = 0;
};

// For code without a user interface (and tests): does nothing.
class NoUiYield : public UiYield {
public:
    void Yield() override {}
};
