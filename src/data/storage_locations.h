#pragma once
// The three facts about the device's storage the configuration store needs. The platform
// services answer them; tests answer them from a table.

#include <string>

class StorageLocations {
public:
    virtual ~StorageLocations() = default;
    // The application's own writable folder, ending in '/'.
    virtual std::string internalSavePath() const = 0;
    // Whether the player allowed a copy of the saved data outside that folder.
    virtual bool hasExternalPermission() = 0;
    // The external folder for that copy, ending in '/'; empty until it is known.
    virtual std::string externalSavePathPrefix() = 0;
};
