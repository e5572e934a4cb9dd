/*
 * Reads a text value below HKEY_LOCAL_MACHINE and gives it as a path. The value is queried twice,
 * first for its type and size and then for its text. A key or value that is absent, empty or
 * unreadable gives an empty path, while a value of some other type raises TRegistryTypeError.
 */
#include "platform/Registry.h"

#include <memory>
#include <type_traits>

#include <windows.h>

std::filesystem::path ReadRegistryFolder(const std::string& key, const std::string& valueName)
{
    // The first character is dropped, since RegOpenKeyExW takes a path relative to the root key,
    // without a leading separator. So the key must not be empty.
    const std::wstring subKey(key.begin() + 1, key.end());
    const std::wstring name(valueName.begin(), valueName.end());

    HKEY handle = nullptr;
    // KEY_WOW64_32KEY selects the 32-bit view of the registry, even in a 64-bit process.
    if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, subKey.c_str(), 0, KEY_QUERY_VALUE | KEY_WOW64_32KEY,
                      &handle) != ERROR_SUCCESS)
        return {};
    // From here on the key is closed on every way out, the exception included.
    const std::unique_ptr<std::remove_pointer_t<HKEY>, decltype(&RegCloseKey)> opened(handle,
                                                                                      RegCloseKey);
    DWORD type = REG_NONE;
    DWORD size = 0;
    const auto query = [&](void* data) {
        // Without a buffer the call only fills in type and size. With one, size also tells it how
        // many bytes it may write.
        return RegQueryValueExW(handle, name.c_str(), nullptr, &type, static_cast<BYTE*>(data),
                                &size) == ERROR_SUCCESS;
    };
    if (!query(nullptr) || size == 0)
        return {};
    if (type != REG_SZ && type != REG_EXPAND_SZ)
        throw TRegistryTypeError(valueName);

    // The stored text need not end in a NUL, so there is room for one of our own.
    std::wstring text(size / sizeof(wchar_t) + 1, L'\0');
    // Going through c_str() ends the path at the first NUL, whether that was stored or is ours. If
    // the value has grown since the first query, the second one fails and the path is empty.
    return query(text.data()) ? text.c_str() : L"";
}
