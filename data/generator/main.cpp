// Generates the catalogues of the installation folder from the source tables:
//   zel_catalogues <folder of the source tables> <output folder>
// Exit status 0 when every catalogue was written, 1 on a fault (said on stderr).

#include "data/generator/Catalogues.h"

#include <exception>
#include <iostream>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: zel_catalogues <source folder> <output folder>\n";
        return 1;
    }
    try {
        zel::catalogues::generate(std::string(argv[1]) + "/", std::string(argv[2]) + "/");
    } catch (const std::exception& e) {
        std::cerr << "zel_catalogues: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
