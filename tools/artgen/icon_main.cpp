// vavirazav-icons: the program's icon in the desktop's hicolor sizes.
//   vavirazav-icons OUT_FOLDER NAME   writes OUT_FOLDER/hicolor/NxN/apps/NAME.png

#include "app_icon.h"

#include <cstdio>
#include <filesystem>
#include <string>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: vavirazav-icons OUT_FOLDER NAME\n");
        return 2;
    }
    for (const int size : {16, 24, 32, 48, 64, 128, 256, 512}) {
        const std::string n = std::to_string(size);
        const std::filesystem::path folder =
            std::filesystem::path(argv[1]) / "hicolor" / (n + "x" + n) / "apps";
        std::error_code error;
        std::filesystem::create_directories(folder, error);
        const std::string file = (folder / (std::string(argv[2]) + ".png")).string();
        if (error || !art::writeAppIcon(size, file)) {
            std::fprintf(stderr, "vavirazav-icons: cannot write %s\n", file.c_str());
            return 1;
        }
    }
    return 0;
}
