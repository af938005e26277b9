// ranking-bench: the time of one ranking as the end of a game computes it (the page's 36
// counters read from the store, the twelve characters ordered, the player placed), on a store
// that holds every result counter of every board and character, the totals and the holds.
// Prints the median and the worst of 20 rounds of 10,000 rankings, per ranking.

#include "data/config_manager.h"
#include "data/ranking.h"
#include "data/storage_locations.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// A scratch folder the store is saved into when the bench ends, and removed with it.
struct Scratch : StorageLocations {
    Scratch() {
        char pattern[] = "/tmp/vav-ranking-bench-XXXXXX";
        if (const char* made = mkdtemp(pattern)) folder = std::string(made) + "/";
    }
    ~Scratch() override {
        if (!folder.empty()) std::filesystem::remove_all(folder);
    }
    std::string folder;
    std::string internalSavePath() const override { return folder; }
    bool hasExternalPermission() override { return false; }
    std::string externalSavePathPrefix() override { return {}; }
};

void fill(ConfigManager& config) {
    int n = 1;
    for (const char* board : {"", "3_", "4_", "5_", "6_", "15_"})
        for (int id = 1; id <= 12; ++id) {
            const std::string key = std::string(board) + "opponent" + std::to_string(id);
            for (const char* suffix : {"_lost", "_beat", "_drew", "_total"})
                config.set(key + suffix, n++ % 97);
        }
    for (int k = 1; k <= 4; ++k)
        for (int board : {3, 4, 5, 6, 15}) {
            config.set("seen_popup" + std::to_string(k) + "_" + std::to_string(board), k);
            config.set("shown_popup" + std::to_string(k) + "_" + std::to_string(board), k);
        }
}

} // namespace

int main() {
    Scratch storage;
    ConfigManager config(storage);
    fill(config);
    constexpr int kRounds = 20;
    constexpr int kPerRound = 10000;
    std::vector<double> perRanking;
    int sink = 0;
    for (int round = 0; round < kRounds; ++round) {
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < kPerRound; ++i) {
            const StatPage page = readStatPage(config, 15);
            miniStat progress;
            ChartSlots slots{};
            rankPlayer(page, 1 + i % 12, progress, slots);
            sink += progress.position;
        }
        const std::chrono::duration<double, std::micro> took =
            std::chrono::steady_clock::now() - start;
        perRanking.push_back(took.count() / kPerRound);
    }
    std::sort(perRanking.begin(), perRanking.end());
    std::printf("ranking on a full store (%zu keys): median %.2f us, worst %.2f us [%d]\n",
                config.entries().size(), perRanking[perRanking.size() / 2], perRanking.back(),
                sink % 7);
    return 0;
}
