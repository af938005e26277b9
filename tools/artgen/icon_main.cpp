// vavirazav-icons: the program's icon in the desktop's hicolor sizes, and the one the window
// carries.
//   vavirazav-icons OUT_FOLDER NAME WINDOW_ICON   writes OUT_FOLDER/hicolor/NxN/apps/NAME.png
//                                                 and a 128-pixel WINDOW_ICON

#include "app_icon.h"

#include <cstdio>
#include <filesystem>
#include <string>

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: vavirazav-icons OUT_FOLDER NAME WINDOW_ICON\n");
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
    if (!art::writeAppIcon(128, argv[3])) {
        std::fprintf(stderr, "vavirazav-icons: cannot write %s\n", argv[3]);
        return 1;
    }
    return 0;
}
