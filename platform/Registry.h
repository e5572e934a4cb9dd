#pragma once

#include "platform/Error.h"

#include <filesystem>
#include <string>

/// Reads a folder from a string value under HKEY_LOCAL_MACHINE, as a 32-bit program sees the
/// registry, and gives it as a path of this host. Variables in it are not expanded. Away from
/// Windows the registry is that of the user's Wine prefix. Nothing is ever written.
///
/// `key` starts with "\". A missing key or value gives an empty path; a value that is no string
/// raises TRegistryTypeError.
std::filesystem::path ReadRegistryFolder(const std::string& key, const std::string& valueName);

class TRegistryTypeError : public TError {
public:
    explicit TRegistryTypeError(const std::string& valueName)
        : TError("Invalid data type for '" + valueName + "'")
    {
    }
};
