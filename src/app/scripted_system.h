#pragma once
// A host for tests: every query answers from a table the test fills in, and every call, query
// or command, is recorded in order so that a test can check what the game asked the host for.

#include "app/system.h"

#include <string>
#include <vector>

struct ScriptedAnswers {
    bool hasAds = false;
    float bannerHeight = 0;
    bool isEU = false;
    bool isFirstBoot = false;
    bool answeredExternalPermission = false;
    bool hasExternalPermission = false;
    // The host's external files location; the prefix is this followed by "/Quenra Stats/".
    std::string externalFileLocation;
    bool rewardReady = false;
    int screenDpi = 160;
    int preferredLanguage = 0; // the device's language: 0 English, 5 Russian
    // The desktop program run headless; false plays a phone's host.
    bool desktopEdition = true;
    // False plays a browser's, which keeps no copy outside the game's folder.
    bool offersExternalCopy = true;
    // Resolution folders whose pictures are not here yet (a browser page's large ones).
    std::vector<std::string> missingContent;
};

class ScriptedSystem : public System {
public:
    ScriptedSystem(std::string internalSavePath, ScriptedAnswers answers,
                   WallClock clock = systemWallClock());

    bool shouldQuit() override;
    bool backButtonPressed() override;
    void setQuitFlag() override;
    void initAds() override;
    void startBannerAds() override;
    void startInterstitial() override;
    void endBannerAds() override;
    bool hasAds() override;
    float bannerHeight() override;
    void launchURL(std::string url) override;
    bool isEU() override;
    void showMopubPopup() override;
    void showAskEXternalPermission() override;
    bool isFirstBoot() override;
    void setFirstBoot() override;
    bool answeredExternalPermission() override;
    bool hasExternalPermission() override;
    void retrieveExternalDir() override;
    std::string getExternalSavePathPrefix() override;
    int preferredLanguage() override { return m_answers.preferredLanguage; }
    bool desktopEdition() const override { return m_answers.desktopEdition; }
    bool offersExternalCopy() const override { return m_answers.offersExternalCopy; }
    bool hasContent(const std::string& folder) const override;
    void fetchContent(const std::string& folder) override;
    // The answer the game's own panel took: it stands as the host's from then on.
    void answerExternalPermission(bool allowed) override;
    virtual void startRewardVideo();
    virtual bool rewardReady();

    // Tests change the answers as the story goes on (the player answers a question).
    ScriptedAnswers& answers() { return m_answers; }
    // Each call as its name, with the argument in brackets for launchURL.
    const std::vector<std::string>& calls() const { return m_calls; }
    void clearCalls() { m_calls.clear(); }

private:
    void record(std::string call) { m_calls.push_back(std::move(call)); }

    ScriptedAnswers m_answers;
    std::string m_externalPrefix;
    std::vector<std::string> m_calls;
};
