// vavirazav-artgen: draws every sprite frame of the manifest and writes the "low" and "high"
// sheets.
//   vavirazav-artgen --manifest FILE --out CONTENT_ROOT --rounded-font OTF --sans-font TTF

#include "fonts.h"
#include "manifest.h"
#include "painter_registry.h"
#include "sheet_builder.h"

#include <atomic>
#include <chrono>
#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace {

struct Options {
    std::string manifest, out, roundedFont, sansFont;
};

// Reads flag and value pairs through a table of pointers into options, so the flags may come in
// any order and a repeated flag keeps its last value.
bool parseOptions(int argc, char** argv, Options& options) {
    std::map<std::string, std::string*> flags{{"--manifest", &options.manifest},
                                              {"--out", &options.out},
                                              {"--rounded-font", &options.roundedFont},
                                              {"--sans-font", &options.sansFont}};
    // A last flag without a value is not read; unless it was given earlier, its option stays empty
    // and the check below refuses the call.
    for (int i = 1; i + 1 < argc; i += 2) {
        const auto it = flags.find(argv[i]);
        if (it == flags.end()) return false;
        *it->second = argv[i + 1];
    }
    for (const auto& [flag, value] : flags)
        if (value->empty()) return false;
    return true;
}

// The manifest and the painters must agree exactly: a frame nobody draws, or a picture the game
// never asks for, is a mistake worth stopping the build for.
bool checkCoverage(const std::vector<art::FrameSpec>& frames,
                   const art::PainterRegistry& painters) {
    // Mismatches are collected in ok instead of returning at once, so one run reports all of them
    // in both directions.
    bool ok = true;
    std::set<std::string> listed;
    for (const auto& f : frames) {
        listed.insert(f.name);
        if (!painters.find(f.name)) {
            std::fprintf(stderr, "artgen: nothing draws %s\n", f.name.c_str());
            ok = false;
        }
    }
    for (const auto& [name, painter] : painters.all())
        if (!listed.count(name)) {
            std::fprintf(stderr, "artgen: %s is drawn but not in the manifest\n", name.c_str());
            ok = false;
        }
    return ok;
}

// Makes two neighbouring jobs per sheet, low then high: sheets a and b give a low, a high, b low,
// b high. Frame sizes stay in low-resolution pixels in both; only the job's scale differs. main
// relies on this pairing when it halves the job count.
std::vector<art::SheetJob> makeJobs(const std::vector<art::FrameSpec>& frames,
                                    const std::string& out) {
    std::vector<art::SheetJob> jobs;
    for (const auto& sheet : art::sheetNames(frames))
        for (const auto& [folder, scale] : {std::pair{"low", 1}, std::pair{"high", 2}}) {
            art::SheetJob job{sheet, {}, scale, out + "/" + folder + "/" + sheet};
            for (const auto& f : frames)
                if (f.sheet == sheet) job.frames.push_back(f);
            jobs.push_back(std::move(job));
        }
    return jobs;
}

std::vector<art::SheetResult> runJobs(const std::vector<art::SheetJob>& jobs,
                                      const art::PainterRegistry& painters,
                                      const art::Fonts& fonts) {
    // Sized before the threads start, so the vector never reallocates under them and results stay
    // in job order whichever sheet finishes first.
    std::vector<art::SheetResult> results(jobs.size());
    std::atomic<size_t> nextJob{0};
    auto worker = [&] {
        // fetch_add hands each index to exactly one worker, so no two threads write the same
        // result and no lock is needed. With 3 jobs and 2 workers, indexes 0 to 2 are built, and
        // drawing 3 and 4 ends the workers.
        for (size_t i; (i = nextJob.fetch_add(1)) < jobs.size();)
            results[i] = art::buildSheet(jobs[i], painters, fonts);
    };
    // hardware_concurrency may return 0 when the count is unknown, hence at least one worker: 0
    // gives 1, 8 gives 8, 32 gives 16.
    const unsigned count = std::max(1u, std::min(std::thread::hardware_concurrency(), 16u));
    std::vector<std::thread> threads;
    for (unsigned t = 0; t < count; ++t) threads.emplace_back(worker);
    // The workers hold references to this function's locals, so all must finish before it returns.
    for (auto& t : threads) t.join();
    return results;
}

} // namespace

// Exit code 2 means a bad command line, 1 a failure in the work itself. Coverage is checked before
// any job is made, so a mismatch stops the run before a sheet is built.
int main(int argc, char** argv) {
    const auto start = std::chrono::steady_clock::now();
    Options options;
    if (!parseOptions(argc, argv, options)) {
        std::fprintf(stderr, "usage: vavirazav-artgen --manifest FILE --out CONTENT_ROOT "
                             "--rounded-font OTF --sans-font TTF\n");
        return 2;
    }
    std::vector<art::FrameSpec> frames;
    std::string error;
    art::Fonts fonts;
    if (!art::readManifest(options.manifest, frames, error) ||
        !art::loadFonts(options.roundedFont, options.sansFont, fonts, error)) {
        std::fprintf(stderr, "artgen: %s\n", error.c_str());
        return 1;
    }
    art::PainterRegistry painters;
    art::registerAllArt(painters);
    if (!checkCoverage(frames, painters)) return 1;
    const auto jobs = makeJobs(frames, options.out);
    const auto results = runJobs(jobs, painters, fonts);
    // The faces are shared by the workers, so they may go only after runJobs has joined its
    // threads.
    art::releaseFonts(fonts);
    long bytes = 0;
    bool ok = true;
    // Goes through all results before failing, so each broken sheet gets its message.
    for (const auto& r : results) {
        if (!r.ok) std::fprintf(stderr, "artgen: %s\n", r.error.c_str());
        ok = ok && r.ok;
        bytes += r.bytes;
    }
    if (!ok) return 1;
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("artgen: %zu frames in %zu sheets at 2 resolutions, %.1f MB, %.2f s\n",
                frames.size(), jobs.size() / 2, static_cast<double>(bytes) / 1e6, seconds);
    return 0;
}
