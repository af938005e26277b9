/*
 * Answers the game's platform calls for a desktop from start-up options, a folder set and a shell
 * for links and message boxes. Construction settles the internal folder, reads back the remembered
 * storage answer and, if that was a yes, prepares the external folder. Later answers change the
 * same two members that the permission queries read, and go to the file the next run reads.
 */
#include "app/desktop/system_desktop.h"

#include "app/desktop/desktop_locale.h"
#include "app/external_folder.h"
#include "base/diagnostics.h"
#include "stage/file_utils.h"

#include <cmath>

namespace {

// These are the whole contents of the permission file, compared exactly with the newline included,
// so a changed spelling makes answers kept by earlier runs unreadable.
constexpr const char* kAllowed = "allowed\n";
constexpr const char* kRefused = "refused\n";
// A phone banner is 50 density-independent pixels high.
constexpr float kBannerDp = 50;

} // namespace

// The fixed calendar runs on the same clock as the game's deadlines, so dates and timing advance
// together. The clock is copied into both arguments, not moved, because their order of evaluation
// is unspecified. The shell is kept by reference and must outlive this object.
SystemDesktop::SystemDesktop(const DesktopOptions& options, const DesktopFolders& folders,
                             DesktopShell& shell, WallClock clock)
    : System(clock, options.date ? fixedCalendar(*options.date, clock) : systemWallClock()),
      m_options(options), m_folders(folders), m_shell(shell) {
    setScreenDpi(m_options.dpi);
    stage::FileUtils& files = *stage::FileUtils::getInstance();
    files.createDirectory(m_folders.internal);
    files.setWritablePath(m_folders.internal);
    setInternalSavePath(files.getWritablePath());
    // Needs the internal save path set just above, since the file's name is appended to it.
    loadPermission();
    if (hasExternalPermission()) retrieveExternalDir();
}

void SystemDesktop::loadPermission() {
    constexpr std::size_t kLimit = 64;
    const stage::FileRead file = stage::FileUtils::getInstance()->readFileAt(
        internalSavePath() + kPermissionFileName, kLimit);
    if (file.status != stage::ReadStatus::Read) return;
    if (file.data == kAllowed) m_permission = true;
    if (file.data == kRefused) m_permission = false;
    // Any other content leaves the permission empty, so the question counts as unanswered and
    // permission reads as false.
    m_answered = m_permission.has_value();
}

void SystemDesktop::showAskEXternalPermission() {
    // The desktop asks in the game's own panel, which answers through answerExternalPermission.
}

// Saying yes does not fill the external prefix; it stays as it was until retrieveExternalDir runs.
void SystemDesktop::answerExternalPermission(bool allowed) {
    m_answered = true;
    m_permission = allowed;
    stage::FileUtils::getInstance()->writeStringToFile(allowed ? kAllowed : kRefused,
                                                       internalSavePath() + kPermissionFileName);
}

int SystemDesktop::preferredLanguage() {
    return languageFromLocale(processEnvironment);
}

void SystemDesktop::retrieveExternalDir() {
    m_externalPrefix = prepareExternalFolder(m_folders.documents);
}

void SystemDesktop::tellPlayer(const std::string& title, const std::string& text) {
    m_shell.tellPlayer(title, text);
}

void SystemDesktop::launchURL(std::string url) {
    if (!m_shell.openURL(url)) message(url.c_str(), "host: could not open ");
}

// Nothing shows adverts on a desktop; with --host-ads the game's advert calls are logged so
// that their timing can be followed.
void SystemDesktop::advertCall(const char* what) {
    if (m_options.ads) message(what, "host: ");
}

void SystemDesktop::initAds() {
    advertCall("initAds");
}
void SystemDesktop::startBannerAds() {
    advertCall("showBanner");
}
void SystemDesktop::startInterstitial() {
    advertCall("showInterstitial");
}
void SystemDesktop::endBannerAds() {
    advertCall("hideBanner");
}

float SystemDesktop::bannerHeight() {
    // Density-independent pixels are counted at 160 dpi: at 160 the banner is 50 pixels high, at
    // 240 it is 75, and at 100 the 31.25 rounds to 31.
    return m_options.ads ? std::round(kBannerDp * static_cast<float>(screenDpi()) / 160.0f) : 0;
}
