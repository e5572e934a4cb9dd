#pragma once

#include "platform/Error.h"
#include "platform/Paths.h"

#include <gtest/gtest.h>

#include <string>

/// The text of the error that the action raises, or "" when it raises none.
template <typename TAction>
std::string ErrorOf(TAction action)
{
    try {
        action();
    } catch (const TError& error) {
        return error.what();
    }
    return "";
}

/// Whether the text is 'Cannot <verb> file "<path>". ' and a reason.
inline testing::AssertionResult IsFileError(const std::string& text, const std::string& verb,
                                            const std::filesystem::path& path)
{
    const std::string start = "Cannot " + verb + " file \"" + PathText(path) + "\". ";
    if (text.starts_with(start) && text.size() > start.size())
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "'" << text << "' is not '" << start << "...'";
}
