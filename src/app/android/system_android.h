#pragma once
// SystemANDROID: the platform services beside the phone's host activity. Every host operation
// is a static method of the activity class, called through JNI (HostCalls); the others answer
// as the game needs them on a phone: adverts exist, nothing else is asked of the host.

#include "app/android/host_calls.h"
#include "app/system.h"

#include <jni.h>
#include <string>

// The host activity's class, in the slash form JNI looks classes up by.
inline constexpr const char* kAppActivityClassName = "com/quenra/vavirazav/AppActivity";

class SystemANDROID : public System {
public:
    // Asks the host for its internal folder (the answer is not used), takes the 2D layer's
    // writable folder as the internal save path and, with storage permission, prepares the
    // external folder. The clock never steps back, so no deadline freezes when the phone's time
    // is set.
    SystemANDROID(JavaVM* vm, std::string appActivityClassName = kAppActivityClassName,
                  WallClock clock = monotonicClock());

    bool shouldQuit() override { return false; }
    bool backButtonPressed() override { return false; }
    void setQuitFlag() override {}
    void initAds() override;
    void startBannerAds() override;
    void startInterstitial() override;
    void endBannerAds() override;
    bool hasAds() override { return true; }
    float bannerHeight() override;
    void launchURL(std::string url) override;
    bool isEU() override;
    void showMopubPopup() override {}
    void showAskEXternalPermission() override;
    bool isFirstBoot() override { return false; }
    void setFirstBoot() override;
    // True when the host cannot be asked: a flow waiting for an answer must not wait for ever.
    bool answeredExternalPermission() override;
    bool hasExternalPermission() override;
    // The host's external files folder followed by "/Quenra Stats/", made when missing; a
    // null or empty answer leaves the prefix empty, so nothing is written outside.
    void retrieveExternalDir() override;
    std::string getExternalSavePathPrefix() override { return m_externalPrefix; }
    virtual void startRewardVideo();
    virtual bool rewardReady();

private:
    HostCalls m_host;
    std::string m_externalPrefix;
};
