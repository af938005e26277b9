#pragma once
// The three facts about the device's storage the configuration store needs, and where it tells
// of a save that failed or of a damaged file. The platform services answer them; tests answer them from a table.

#include <string>

// The saved match beside the store, in the same folders.
inline constexpr const char* kResumeFileName = "VavIraZav.resume";

class StorageLocations {
public:
    virtual ~StorageLocations() = default;
    // The application's own writable folder, ending in '/'.
    virtual std::string internalSavePath() const = 0;
    // Whether the player allowed a copy of the saved data outside that folder.
    virtual bool hasExternalPermission() = 0;
    // The external folder for that copy, ending in '/'; empty until it is known.
    virtual std::string externalSavePathPrefix() = 0;
    // A save to `path` failed for `reason`; the host may tell the player.
    virtual void reportSaveFailure(const std::string& path, const std::string& reason) {
        (void)path;
        (void)reason;
    }
    // A damaged file at `path` was kept aside as `keptAs`; the host may tell the player.
    virtual void reportDamagedFileKept(const std::string& path, const std::string& keptAs) {
        (void)path;
        (void)keptAs;
    }
};
