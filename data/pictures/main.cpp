// Writes the note pictures into the folder given: note-pictures <folder>.
#include "data/pictures/NotePictures.h"

#include <cstdio>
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
    return 0;
}
