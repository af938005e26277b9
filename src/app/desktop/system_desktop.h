#pragma once
// SystemDesktop: the platform services beside the desktop host. There is no advert service
// unless the host was started with --host-ads (and --host-eu for the consent region), so that
// every consent path can be tried on a desktop; links open in the browser; the storage
// permission question is a desktop dialog whose answer is remembered in the host's own small
// file in the internal folder; the external copy lives in the Documents folder under
// "Quenra Stats".

#include "app/desktop/desktop_folders.h"
#include "app/desktop/desktop_shell.h"
#include "app/system.h"

#include <optional>

inline constexpr const char* kPermissionFileName = "storage-permission";

class SystemDesktop : public System {
public:
    // Creates the internal folder and makes it the 2D layer's writable folder; with storage
    // permission remembered, prepares the external folder.
    SystemDesktop(const DesktopOptions& options, const DesktopFolders& folders, DesktopShell& shell,
                  WallClock clock = monotonicClock());

    bool shouldQuit() override { return false; }
    bool backButtonPressed() override { return false; }
    void setQuitFlag() override {}
    void initAds() override;
    void startBannerAds() override;
    void startInterstitial() override;
    void endBannerAds() override;
    bool hasAds() override { return m_options.ads; }
    float bannerHeight() override;
    void launchURL(std::string url) override;
    bool isEU() override { return m_options.eu; }
    void showMopubPopup() override {}
    // Asks with a dialog now; the answer is there for the two queries below at once.
    void showAskEXternalPermission() override;
    // The answer to the question the game's own panel asks; remembered across runs.
    void answerExternalPermission(bool allowed) override;
    bool isFirstBoot() override { return false; }
    // The game's own keys remember that the first-run questions are done.
    void setFirstBoot() override {}
    bool answeredExternalPermission() override { return m_answered; }
    bool hasExternalPermission() override { return m_permission.value_or(false); }
    void retrieveExternalDir() override;
    std::string getExternalSavePathPrefix() override { return m_externalPrefix; }
    // Russian when the desktop's locale is Russian; English otherwise.
    int preferredLanguage() override;
    bool desktopEdition() const override { return true; }
    virtual void startRewardVideo() {}
    virtual bool rewardReady() { return false; }

private:
    void loadPermission();
    void advertCall(const char* what);
    // The desktop's message box.
    void tellPlayer(const std::string& title, const std::string& text) override;

    DesktopOptions m_options;
    DesktopFolders m_folders;
    DesktopShell& m_shell;
    std::optional<bool> m_permission;
    // The latest request was answered (a remembered answer counts as one).
    bool m_answered = false;
    std::string m_externalPrefix;
};
