/*
 * Provides the clocks and the host-independent half of the platform object: time since start,
 * render size, sound effects, sheet loading and trouble messages. Time is measured from a reading
 * taken at construction, which also gives the random seed. The three trouble reports share one
 * path that lets each kind through once and ends in the host's own tellPlayer.
 */
#include "app/system.h"

#include <algorithm>
#include <ctime>

#include "app/catalogue_text.h"
#include "app/globals.h"
#include "data/config_manager.h"
#include "data/statistics_keys.h"
#include "stage/audio_engine.h"
#include "stage/director.h"
#include "stage/sprite_frame_cache.h"

#include <sys/time.h>

WallClock systemWallClock() {
    return [] {
        timeval now{};
        gettimeofday(&now, nullptr);
        return WallTime{now.tv_sec, now.tv_usec};
    };
}

// Readings count from an unspecified moment, so they mean something only against each other and
// never as a date.
WallClock monotonicClock() {
    return [] {
        timespec now{};
        clock_gettime(CLOCK_MONOTONIC, &now);
        return WallTime{now.tv_sec, now.tv_nsec / 1000};
    };
}

// With start 1000, an origin of 5 s 900000 µs and a reading of 7 s 100000 µs, 1200000 µs have
// passed and the result is 1001 s 200000 µs.
WallClock fixedCalendar(long long start, WallClock clock) {
    const WallTime origin = clock();
    return [start, origin, clock = std::move(clock)] {
        const WallTime now = clock();
        std::int64_t micros =
            (now.seconds - origin.seconds) * 1'000'000 + (now.microseconds - origin.microseconds);
        // A clock set back would give a negative count and so negative microseconds; the calendar
        // waits at its start instead.
        micros = std::max<std::int64_t>(micros, 0);
        return WallTime{start + micros / 1'000'000, micros % 1'000'000};
    };
}

System::System(WallClock clock, WallClock calendar)
    : m_clock(std::move(clock)), m_calendar(std::move(calendar)), m_start(m_clock()) {}

int System::renderWidth() const {
    return static_cast<int>(stage::Director::getInstance()->getVisibleSize().width);
}

int System::renderHeight() const {
    return static_cast<int>(stage::Director::getInstance()->getVisibleSize().height);
}

bool System::using43AspectRatio() const {
    const int height = renderHeight();
    // The height test avoids a division by zero. 768 by 1024 gives 0.75 and passes, 1080 by 1920
    // gives 0.56 and does not; wider shapes pass too.
    return height > 0 && static_cast<double>(renderWidth()) / height >= 0.74;
}

std::uint32_t System::startSeed() const {
    const auto micros = static_cast<std::uint64_t>(m_start.seconds) * 1000000u +
                        static_cast<std::uint64_t>(m_start.microseconds);
    // Folds the high half into the low one, so the cast to 32 bits does not simply drop it.
    return static_cast<std::uint32_t>(micros ^ (micros >> 32));
}

std::uint32_t System::getMillis() const {
    const WallTime now = m_clock();
    // The microsecond part may be negative: from 10 s 900000 µs to 12 s 100000 µs is 2000 - 800 =
    // 1200 ms.
    const std::int64_t millis =
        (now.seconds - m_start.seconds) * 1000 + (now.microseconds - m_start.microseconds) / 1000;
    return static_cast<std::uint32_t>(millis);
}

void System::playSFX(const std::string& name, int) {
    // The store exists only between initRAV and closeRAV; outside that time effects are played.
    if (g_confMan &&
        g_confMan->getString(statistics_keys::kAudioFX) == statistics_keys::kAudioFXOff)
        return;
    stage::AudioEngine* audio = stage::AudioEngine::getInstance();
    // Puts the volume back to full, so a level set earlier through SFXVolume does not carry over
    // to this effect.
    audio->setEffectsVolume(1.0f);
    audio->playEffect(name, false, 1.0f, 1.0f, 1.0f);
}

void System::SFXVolume(float volume) {
    stage::AudioEngine::getInstance()->setEffectsVolume(volume);
}

namespace {

// The sheets by name ("ui"), loaded by `load` from their plists ("ui/sheet.plist"); the names
// of those that failed.
std::vector<std::string> loadSheets(
    const std::vector<std::string>& names,
    std::vector<std::string> (stage::SpriteFrameCache::*load)(const std::vector<std::string>&)) {
    std::vector<std::string> plists;
    for (const std::string& name : names) plists.push_back(name + "/sheet.plist");
    std::vector<std::string> failed = (stage::SpriteFrameCache::getInstance()->*load)(plists);
    // Turns paths back into the names callers passed: "ui/sheet.plist" loses 12 characters and
    // becomes "ui".
    for (std::string& plist : failed)
        plist.resize(plist.size() - std::string("/sheet.plist").size());
    return failed;
}

} // namespace

std::vector<std::string> System::initSpriteSheets(const std::vector<std::string>& names) {
    return loadSheets(names, &stage::SpriteFrameCache::addSpriteFramesWithFiles);
}

std::vector<std::string> System::replaceSpriteSheets(const std::vector<std::string>& names) {
    return loadSheets(names, &stage::SpriteFrameCache::replaceSpriteFramesWithFiles);
}

bool System::initSpriteSheet(const std::string& name) {
    return stage::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(name + "/sheet.plist");
}

void System::setInternalSavePath(std::string path) {
    // File names are appended directly to this path, hence the slash. An empty path stays empty,
    // or it would come to mean the root folder.
    if (!path.empty() && path.back() != '/') path += '/';
    m_internalSavePath = std::move(path);
}

void System::saveFailed(const std::string& path, const std::string& reason) {
    tellOnce(Trouble::Save, "tell_save", path, reason);
}

void System::recordNotAdded(const std::string& path, const std::string& reason) {
    tellOnce(Trouble::Record, "tell_record", path, reason);
}

void System::damagedFileKept(const std::string& path, const std::string& keptAs) {
    tellOnce(Trouble::Damage, "tell_damaged", path, keptAs);
}

void System::tellOnce(Trouble trouble, const char* textId, const std::string& path,
                      const std::string& detail) {
    // The flag belongs to the kind of trouble, not the path, so a second file failing the same way
    // is not told.
    bool& told = m_told[static_cast<std::size_t>(trouble)];
    if (told) return;
    told = true;
    const std::string title = catalogueText(std::string(textId) + "_title");
    const std::string text = filledIn(textId, {{"path", path}, {"detail", detail}});
    // Title and text fall back separately, so a catalogue lacking one still supplies the other.
    tellPlayer(title.empty() ? "VavIraZav" : title,
               text.empty() ? path + " (" + detail + ")" : text);
}
