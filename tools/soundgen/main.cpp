// vavirazav-soundgen: synthesises every sound effect of the game and writes it as MP3 into the
// audio folder of the content root.
//   vavirazav-soundgen [--levels] OUTPUT_FOLDER
// --levels prints the duration, peak and RMS level of each effect before encoding.

#include "mp3_encoder.h"
#include "sound_bank.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

namespace {

bool writeFile(const std::filesystem::path& path, const std::vector<unsigned char>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out.flush());
}

void printLevels(const char* file, const soundgen::Samples& samples, std::size_t bytes) {
    soundgen::Levels levels = soundgen::measure(samples);
    std::printf("%-16s %5.2f s  peak %6.1f dBFS  rms %6.1f dBFS  %6zu bytes\n", file,
                levels.seconds, soundgen::decibels(levels.peak), soundgen::decibels(levels.rms),
                bytes);
}

// The audio folder belongs to this tool: effects that were renamed or dropped must not linger
// in the content root after a rebuild.
void removeStaleEffects(const std::filesystem::path& folder) {
    std::set<std::string> current;
    for (const auto* bank : {&soundgen::interfaceSounds(), &soundgen::pieceSounds()}) {
        for (const soundgen::SoundEffect& effect : *bank) current.insert(effect.file);
    }
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::filesystem::path& path = entry.path();
        if (path.extension() == ".mp3" && !current.count(path.filename().string())) {
            std::filesystem::remove(path);
        }
    }
}

} // namespace

int main(int argc, char** argv) {
    bool levels = false;
    std::filesystem::path folder;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--levels")
            levels = true;
        else
            folder = arg;
    }
    if (folder.empty()) {
        std::fprintf(stderr, "usage: vavirazav-soundgen [--levels] OUTPUT_FOLDER\n");
        return 2;
    }
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        std::fprintf(stderr, "soundgen: cannot create %s: %s\n", folder.c_str(),
                     error.message().c_str());
        return 1;
    }

    removeStaleEffects(folder);

    std::size_t count = 0, total = 0;
    for (const auto* bank : {&soundgen::interfaceSounds(), &soundgen::pieceSounds()}) {
        for (const soundgen::SoundEffect& effect : *bank) {
            soundgen::Samples samples = effect.render();
            soundgen::finish(samples, effect.peak);
            auto mp3 = soundgen::encodeMp3(samples);
            if (!mp3 || !writeFile(folder / effect.file, *mp3)) {
                std::fprintf(stderr, "soundgen: cannot write %s\n", (folder / effect.file).c_str());
                return 1;
            }
            if (levels) printLevels(effect.file, samples, mp3->size());
            ++count;
            total += mp3->size();
        }
    }
    std::printf("soundgen: %zu sounds, %zu bytes in %s\n", count, total, folder.c_str());
    return 0;
}
