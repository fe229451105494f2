// The program's entry point.

#include "core/ErrorBox.h"

#include <cstdio>

int main(int, char**) {
    std::fprintf(stderr, "%s: the interactive program is not available yet.\n", zel::ProductTitle);
    return 1;
}
