#pragma once
// System: the one object through which the game reaches the device: the render size, the
// millisecond clock, sound effects, sprite-sheet loading and, through its virtual operations,
// the host's adverts, links, consent region, storage permission and file locations.
//
// The virtual operations are in the host's slot order. A host implements the first nineteen
// and adds the two rewarded-video operations. Nothing here knows which host it runs beside.

#include "data/storage_locations.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// A wall-clock reading.
struct WallTime {
    std::int64_t seconds = 0;
    std::int64_t microseconds = 0;
};
using WallClock = std::function<WallTime()>;
WallClock systemWallClock();
// A clock that never steps back when the wall clock is set, for the game's deadlines.
WallClock monotonicClock();
// A calendar that reads `start` (seconds since the epoch) when made and runs on with `clock`:
// the same dates every run of a script.
WallClock fixedCalendar(long long start, WallClock clock);

class System {
public:
    // `clock` times the game (its deadlines; virtual under a script), `calendar` dates what the
    // game keeps (its records).
    explicit System(WallClock clock = systemWallClock(), WallClock calendar = systemWallClock());
    virtual ~System() = default;
    System(const System&) = delete;
    System& operator=(const System&) = delete;

    // The visible size in pixels.
    int renderWidth() const;
    int renderHeight() const;
    int renderHalfWidth() const { return renderWidth() / 2; }
    int renderHalfHeight() const { return renderHeight() / 2; }
    // Screens close to 3:4 (width / height at least 0.74).
    bool using43AspectRatio() const;
    // Milliseconds since this object was made, in 32 bits (wrapping after 49 days).
    std::uint32_t getMillis() const;
    // The language the device prefers when none is stored: 0 English, 5 Russian. Beyond the
    // host's slots; English unless a host knows better.
    virtual int preferredLanguage() { return 0; }
    // The desktop edition, which adds to the phone's screens what a desktop player expects
    // (looking back at a finished game); the phone's screens stay as they are. Beyond the
    // host's slots.
    virtual bool desktopEdition() const { return false; }
    // Whether the pictures of a resolution folder ("low", "high") are here to be used. Beyond
    // the host's slots; a browser page fetches the large ones only when a screen needs them.
    virtual bool hasContent(const std::string& folder) const {
        (void)folder;
        return true;
    }
    // Asks for a resolution folder that is not here yet; the host switches to it once it has
    // come (`followWindowResolution`).
    virtual void fetchContent(const std::string& folder) { (void)folder; }
    // Whether the platform can keep a copy of the player's statistics outside the game's own
    // folder, which the title asks about once. Beyond the host's slots; a browser has none.
    virtual bool offersExternalCopy() const { return true; }
    // The date and time now, by the calendar clock: the system's wall clock unless the host
    // fixed it.
    WallTime wallTime() const { return m_calendar(); }
    // A seed from the clock's reading when this object was made, seconds and microseconds.
    std::uint32_t startSeed() const;
    // Plays an effect once unless the player turned effects off ("audioFX" is "audioFXoff").
    // The integer is not used.
    void playSFX(const std::string& name, int unused = 1);
    void SFXVolume(float volume);
    // Adds the frames of each "<name>/sheet.plist", the pictures decoded side by side; the
    // names of the sheets that could not be loaded.
    std::vector<std::string> initSpriteSheets(const std::vector<std::string>& names);
    // The same sheets found anew through the search paths (another resolution) in place of the
    // loaded ones (SpriteFrameCache::replaceSpriteFramesWithFiles).
    std::vector<std::string> replaceSpriteSheets(const std::vector<std::string>& names);
    // Adds the frames of "<name>/sheet.plist"; false when the sheet cannot be loaded.
    bool initSpriteSheet(const std::string& name);

    virtual bool shouldQuit() = 0;
    virtual bool backButtonPressed() = 0;
    virtual void setQuitFlag() = 0;
    virtual void initAds() = 0;
    virtual void startBannerAds() = 0;
    virtual void startInterstitial() = 0;
    virtual void endBannerAds() = 0;
    virtual bool hasAds() = 0;
    virtual float bannerHeight() = 0;
    virtual void launchURL(std::string url) = 0;
    virtual bool isEU() = 0;
    virtual void showMopubPopup() = 0;
    virtual void showAskEXternalPermission() = 0;
    virtual bool isFirstBoot() = 0;
    virtual void setFirstBoot() = 0;
    virtual bool answeredExternalPermission() = 0;
    virtual bool hasExternalPermission() = 0;
    virtual void retrieveExternalDir() = 0;
    virtual std::string getExternalSavePathPrefix() = 0;

    // Beyond the host's operations: the desktop edition asks about its outside copy in the
    // game's own panel and hands the player's answer here; a phone's own dialog answers there.
    virtual void answerExternalPermission(bool allowed) { (void)allowed; }
    // Beyond the host's operations, the troubles with the player's files (already logged),
    // each told to the player once a run through `tellPlayer`, in the catalogue's words ("the
    // path (the detail)" without them): one failure means the next are likely to fail too.
    // A save of the player's data to `path` failed.
    void saveFailed(const std::string& path, const std::string& reason);
    // A finished game could not be added to the records at `path`.
    void recordNotAdded(const std::string& path, const std::string& reason);
    // A damaged file of the player's at `path` was kept aside as `keptAs`.
    void damagedFileKept(const std::string& path, const std::string& keptAs);

    // The folder of the store and the saved match, ending in '/'; empty until the host sets it.
    const std::string& internalSavePath() const { return m_internalSavePath; }
    // The screen's density in dots per inch, for the choice of content resolution.
    int screenDpi() const { return m_screenDpi; }
    // What the configuration store needs to know about storage, answered by this object.
    StorageLocations& storage() { return m_storage; }

    // Set by start-up when the high-resolution content is used.
    bool highResolution = false;

protected:
    // Shows the player a trouble's title ("VavIraZav" when the catalogue has none) and text; a
    // host with no screen of its own tells nobody.
    virtual void tellPlayer(const std::string& title, const std::string& text) {
        (void)title;
        (void)text;
    }
    void setInternalSavePath(std::string path);
    void setScreenDpi(int dpi) { m_screenDpi = dpi; }

private:
    class Storage : public StorageLocations {
    public:
        explicit Storage(System& system) : m_system(system) {}
        std::string internalSavePath() const override { return m_system.internalSavePath(); }
        bool hasExternalPermission() override { return m_system.hasExternalPermission(); }
        std::string externalSavePathPrefix() override {
            return m_system.getExternalSavePathPrefix();
        }
        void reportSaveFailure(const std::string& path, const std::string& reason) override {
            m_system.saveFailed(path, reason);
        }
        void reportDamagedFileKept(const std::string& path, const std::string& keptAs) override {
            m_system.damagedFileKept(path, keptAs);
        }

    private:
        System& m_system;
    };

    WallClock m_clock;
    WallClock m_calendar;
    WallTime m_start;
    // What may go wrong with the player's files, each told once.
    enum class Trouble { Save, Record, Damage };
    void tellOnce(Trouble trouble, const char* textId, const std::string& path,
                  const std::string& detail);

    std::string m_internalSavePath;
    int m_screenDpi = 160;
    std::array<bool, 3> m_told{};
    Storage m_storage{*this};
};
