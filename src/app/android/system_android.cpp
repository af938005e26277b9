/*
 * Turns the platform services into named static calls on the host activity through m_host, each
 * question with a fallback for a host that gives no answer. Construction settles the save paths
 * once. A storage permission granted later has no effect on the external prefix until
 * retrieveExternalDir is called.
 */
#include "app/android/system_android.h"

#include "app/external_folder.h"
#include "stage/file_utils.h"

#include <algorithm>

SystemANDROID::SystemANDROID(JavaVM* vm, std::string appActivityClassName, WallClock clock)
    : System(std::move(clock)), m_host(vm, std::move(appActivityClassName)) {
    m_host.callString("getInternalFileLocation");
    setInternalSavePath(stage::FileUtils::getInstance()->getWritablePath());
    // Inside the constructor both virtual calls reach this class's own versions, even when the
    // object is of a derived class.
    if (hasExternalPermission()) retrieveExternalDir();
}

void SystemANDROID::initAds() {
    m_host.callVoid("initAds");
}
void SystemANDROID::startBannerAds() {
    m_host.callVoid("showBanner");
}
void SystemANDROID::startInterstitial() {
    m_host.callVoid("showInterstitial");
}
void SystemANDROID::endBannerAds() {
    if (hasAds()) m_host.callVoid("hideBanner");
}

float SystemANDROID::bannerHeight() {
    if (!hasAds()) return 0;
    // A negative height from the host counts as 0, as does a failed call.
    return static_cast<float>(std::max(0, m_host.callInt("getBannerHeight", 0)));
}

void SystemANDROID::launchURL(std::string url) {
    m_host.callVoid("openURL", url);
}

bool SystemANDROID::isEU() {
    return m_host.callBoolean("isEU", false);
}

void SystemANDROID::showAskEXternalPermission() {
    m_host.callVoid("askExternalPermission");
}

void SystemANDROID::setFirstBoot() {
    m_host.callVoid("setFirstBoot");
}

bool SystemANDROID::answeredExternalPermission() {
    return m_host.callBoolean("answeredExternalPermission", true);
}

bool SystemANDROID::hasExternalPermission() {
    return m_host.callBoolean("hasExternalPermission", false);
}

void SystemANDROID::retrieveExternalDir() {
    const std::optional<std::string> location = m_host.callString("getExternalFileLocation");
    // Returning here keeps the prefix an earlier successful call may have set.
    if (!location || location->empty()) return;
    m_externalPrefix = prepareExternalFolder(*location);
}

void SystemANDROID::startRewardVideo() {
    m_host.callVoid("showRewardVideo");
}

bool SystemANDROID::rewardReady() {
    return m_host.callBoolean("rewardReady", false);
}
