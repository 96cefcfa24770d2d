#include <cstdio>

int main() {
    std::puts("ossivane-sim: not yet");
    return 0;
}
