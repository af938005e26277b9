/*
 * Plays a host without a device: queries read a table of answers that a test can change while the
 * game runs, and most calls append their name to a list. Commands have no effect beyond that
 * record, except the permission ones, which change the table, and retrieveExternalDir, which
 * really prepares a folder.
 */
#include "app/scripted_system.h"

#include "app/external_folder.h"

#include <algorithm>

// Only the clock is handed on, so getMillis follows the test's clock while wallTime still reads
// the system's.
ScriptedSystem::ScriptedSystem(std::string internalSavePath, ScriptedAnswers answers,
                               WallClock clock)
    : System(std::move(clock)), m_answers(std::move(answers)) {
    setInternalSavePath(std::move(internalSavePath));
    setScreenDpi(m_answers.screenDpi);
    // Must follow the filling of the table, as it reads the external location from there.
    if (m_answers.hasExternalPermission) retrieveExternalDir();
    // What construction asked is part of the story too, but tests start from a clean record.
    m_calls.clear();
}

bool ScriptedSystem::shouldQuit() {
    record("shouldQuit");
    // A fixed answer, not one from the table: a test cannot make this host ask to quit.
    return false;
}

bool ScriptedSystem::backButtonPressed() {
    record("backButtonPressed");
    return false;
}

void ScriptedSystem::setQuitFlag() {
    record("setQuitFlag");
}
void ScriptedSystem::initAds() {
    record("initAds");
}
void ScriptedSystem::startBannerAds() {
    record("startBannerAds");
}
void ScriptedSystem::startInterstitial() {
    record("startInterstitial");
}
void ScriptedSystem::endBannerAds() {
    record("endBannerAds");
}

bool ScriptedSystem::hasAds() {
    record("hasAds");
    return m_answers.hasAds;
}

float ScriptedSystem::bannerHeight() {
    record("bannerHeight");
    // The height in the table counts only while hasAds is set there; otherwise the banner takes no
    // room.
    return m_answers.hasAds ? m_answers.bannerHeight : 0;
}

// A folder is present unless it is listed as missing, so an empty list means all are here. Being
// const, this query leaves no record.
bool ScriptedSystem::hasContent(const std::string& folder) const {
    const std::vector<std::string>& missing = m_answers.missingContent;
    return std::find(missing.begin(), missing.end(), folder) == missing.end();
}

// The folder stays missing after this; a test plays its arrival by taking it out of missingContent
// through answers().
void ScriptedSystem::fetchContent(const std::string& folder) {
    record("fetchContent(" + folder + ")");
}

void ScriptedSystem::launchURL(std::string url) {
    record("launchURL(" + url + ")");
}

bool ScriptedSystem::isEU() {
    record("isEU");
    return m_answers.isEU;
}

void ScriptedSystem::showMopubPopup() {
    record("showMopubPopup");
}
void ScriptedSystem::showAskEXternalPermission() {
    record("showAskEXternalPermission");
    // As the phone's host does: an answer counts only for the latest request.
    m_answers.answeredExternalPermission = false;
}

// Writes into the table, so the next permission queries agree with it. The prefix is untouched
// until retrieveExternalDir is called.
void ScriptedSystem::answerExternalPermission(bool allowed) {
    record(allowed ? "answerExternalPermission(allow)" : "answerExternalPermission(deny)");
    m_answers.answeredExternalPermission = true;
    m_answers.hasExternalPermission = allowed;
}

bool ScriptedSystem::isFirstBoot() {
    record("isFirstBoot");
    return m_answers.isFirstBoot;
}

void ScriptedSystem::setFirstBoot() {
    record("setFirstBoot");
}

bool ScriptedSystem::answeredExternalPermission() {
    record("answeredExternalPermission");
    return m_answers.answeredExternalPermission;
}

bool ScriptedSystem::hasExternalPermission() {
    record("hasExternalPermission");
    return m_answers.hasExternalPermission;
}

void ScriptedSystem::retrieveExternalDir() {
    record("retrieveExternalDir");
    // The location is read at the time of the call, so changing it in the table later does not
    // move the prefix until the next call.
    m_externalPrefix = prepareExternalFolder(m_answers.externalFileLocation);
}

std::string ScriptedSystem::getExternalSavePathPrefix() {
    record("getExternalSavePathPrefix");
    return m_externalPrefix;
}

void ScriptedSystem::startRewardVideo() {
    record("startRewardVideo");
}

bool ScriptedSystem::rewardReady() {
    record("rewardReady");
    return m_answers.rewardReady;
}
