// Writes the pictures into the folder given: zel_pictures <folder>. The note
// pictures become "<name>.BMP" files; the pictures of the windows go into the
// picture bank. Exit status 0 when all were written, 1 on a fault (said on
// stderr), 2 on a wrong command line.
#include "data/pictures/NotePictures.h"
#include "data/pictures/Pictures.h"

#include <QGuiApplication>

#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <string>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
        return 2;
    }
    const std::filesystem::path dossier(argv[1]);
    std::filesystem::create_directories(dossier);
    for (const auto& image : zel::images::ImagesNote()) {
        const std::vector<uint8_t> octets = zel::images::FichierBMP(image.image);
        const std::filesystem::path fichier = dossier / (image.nom + ".BMP");
        const std::filesystem::path provisoire = dossier / (image.nom + ".BMP.tmp");
        {
            std::ofstream sortie(provisoire, std::ios::binary | std::ios::trunc);
            sortie.write(reinterpret_cast<const char*>(octets.data()),
                         static_cast<std::streamsize>(octets.size()));
            if (!sortie) {
                std::fprintf(stderr, "cannot write %s\n", provisoire.c_str());
                return 1;
            }
        }
        std::filesystem::rename(provisoire, fichier);
    }

    // The pictures of the bank are drawn off screen, on any machine, display or not.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    try {
        zel::pictures::generate(dossier.string() + "/");
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s: %s\n", argv[0], e.what());
        return 1;
    }
    return 0;
}
