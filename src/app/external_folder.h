#pragma once

#include <string>

// The external save prefix for a host's external files location: the location followed by
// "/Quenra Stats/". The folder is created when it does not exist; when that fails the prefix is
// still given, and writes to it fail later.
std::string prepareExternalFolder(const std::string& location);
