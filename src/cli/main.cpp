#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
    if (argc > 1 && std::strcmp(argv[1], "--version") == 0) {
        std::printf("vantro-cli %s\n", VANTRO_VERSION);
        return 0;
    }
    std::printf("usage: vantro-cli --help | --version\n");
    return 0;
}
