#pragma once
// SystemWeb: the platform services in a browser tab. There are no adverts and no consent
// region; the player's files live in the page's stored folder (web_storage) and there is no copy
// outside it, so the storage question never arises; links open in a new tab; the language is
// the browser's. Troubles with the player's files are told once a run, in the player's language.

#include "app/system.h"

class SystemWeb : public System {
public:
    // `devicePixelRatio` sets the density the content's resolution is chosen by.
    explicit SystemWeb(double devicePixelRatio, WallClock clock = monotonicClock());

    bool shouldQuit() override { return false; }
    bool backButtonPressed() override { return false; }
    void setQuitFlag() override {}
    void initAds() override {}
    void startBannerAds() override {}
    void startInterstitial() override {}
    void endBannerAds() override {}
    bool hasAds() override { return false; }
    float bannerHeight() override { return 0; }
    // Web addresses open in a new tab, without access to this one; other schemes (a phone
    // store's) mean nothing in a browser and are only logged.
    void launchURL(std::string url) override;
    bool isEU() override { return false; }
    void showMopubPopup() override {}
    void showAskEXternalPermission() override {}
    bool isFirstBoot() override { return false; }
    void setFirstBoot() override {}
    bool answeredExternalPermission() override { return true; }
    bool hasExternalPermission() override { return false; }
    void retrieveExternalDir() override {}
    std::string getExternalSavePathPrefix() override { return {}; }
    int preferredLanguage() override;
    bool desktopEdition() const override { return true; }
    bool offersExternalCopy() const override { return false; }
    // The page's content comes in packs: the large pictures are a pack of their own
    // ("content-high"), fetched the first time a screen asks for them.
    bool hasContent(const std::string& folder) const override;
    void fetchContent(const std::string& folder) override;
    // True once, in the first frame after a fetched pack has come: the screens may take it.
    bool takeArrivedContent();

private:
    // The page's alert, with the text alone.
    void tellPlayer(const std::string& title, const std::string& text) override;

    std::string m_fetching;
};
