// Program entry: the main window of the radio programming program.
#include "shell/ShellApp.h"

int main(int argc, char** argv) {
    return RunMain(argc, argv);
}
