// The platform services in use. The program installs its Qt implementations at start-up; tests install
// scripted fakes. Until something is installed, a system clock and a prompter that answers every box
// as nobody there would (No or Cancel; Ok where that is the only button) are used.
#pragma once

#include "platform/Clock.h"
#include "platform/Prompter.h"

Prompter& ThePrompter();
Clock& TheClock();

// Installs a service (not owned); nullptr restores the built-in one.
void InstallPrompter(Prompter* p);
void InstallClock(Clock* c);
