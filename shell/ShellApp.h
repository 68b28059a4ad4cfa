// The program's entry procedure: the service switch of the command line, the platform services, and the
// main window loaded and shown.
#pragma once

#include <functional>

class MainWindow;

struct StartupOptions {
    // Runs once the main window is shown and the event loop runs (benchmarks, tools).
    std::function<void(MainWindow&)> onShown;
};

// Main: returns when the last window of the program is closed.
int RunMain(int argc, char** argv, const StartupOptions& options = {});
