// Program entry. The main window is not built yet: until then the program prints what it is.
#include <cstdio>

int main() {
    std::printf("KM704  PC Program for KV510 Series\n");
    std::printf("The main window is not available yet in this build.\n");
    return 0;
}
