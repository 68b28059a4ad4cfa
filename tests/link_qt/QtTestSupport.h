// What the Qt tests of the link share: a QApplication on the offscreen platform, and a port-list source
// that gives what the test says.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <string>
#include <vector>

#include "link/PortList.h"

// Registers a global test environment that creates the QApplication (offscreen unless the caller's
// environment names another platform).
class QtEnvironment : public ::testing::Environment {
  public:
    void SetUp() override {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "link_qt_test";
        static char* argv[] = {name, nullptr};
        if (!QCoreApplication::instance()) new QApplication(argc, argv);
    }
};

struct ScriptedSource : ComPortSource {
    std::vector<std::string> names;
    std::vector<std::string> present;
    int calls = 0;
    std::vector<std::string> SerialCommNames() override {
        ++calls;
        return names;
    }
    std::vector<std::string> PresentPortNames() override { return present; }

    // Ports that both sources agree on, named "Port n".
    void SetPorts(const std::vector<int>& ports) {
        names.clear();
        present.clear();
        for (int p : ports) {
            names.push_back("COM" + std::to_string(p));
            present.push_back("Port " + std::to_string(p) + " (COM" + std::to_string(p) + ")");
        }
    }
};
