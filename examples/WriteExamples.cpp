// Writes the example projects and the batch input file into a folder:
//   zel_write_examples <folder>
// The files of examples/ are its output; after a change of an example, run it
// on examples/ and work the README's figures again.

#include "examples/ExampleProjects.h"
#include "platform/headless/HeadlessPlatform.h"

#include <cstdio>
#include <string>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: zel_write_examples <folder>\n");
        return 2;
    }
    zel::HeadlessPlatform headless;
    headless.echoMessages = true;
    zel::ScopedPlatform scope(headless);
    std::string dossier = argv[1];
    if (!dossier.ends_with('/'))
        dossier += '/';
    return zel::exemples::ecrireExemples(dossier) ? 0 : 1;
}
