/*
 * Checks the conversion between code page bytes and UTF-16, and how DiskName turns a byte string
 * into one harmless path component.
 */
#include "platform/Text.h"
#include "platform/Paths.h"

#include <gtest/gtest.h>

#include <numeric>

TEST(CodePage, EveryByteSurvivesTheTripToUnicode)
{
    std::string bytes(256, '\0');
    std::iota(bytes.begin(), bytes.end(), '\0');
    EXPECT_EQ(ToCodePage(FromCodePage(bytes)), bytes);

    EXPECT_EQ(FromCodePage("\x80\x85\x8A\x99\x9F\xE9"), u"€…Š™Ÿé");
    EXPECT_EQ(ToCodePage(u"aЖ"), std::nullopt);
    // Byte 0x80 means €, so the control character U+0080 has no byte of its own and must be
    // refused.
    EXPECT_EQ(ToCodePage(u"\x80"), std::nullopt);
}

TEST(DiskName, GivesOneComponentThatStaysInItsFolder)
{
    const std::pair<const char*, const char*> cases[] = {
        {"town.tga", "town.tga"}, {"caf\xE9", "café"}, {"..", "__"},    {".", "."}, {"", ""},
        {"..a", "..a"},           {"../up", ".._up"},  {"/etc", "_etc"}};
    for (const auto& [name, expected] : cases)
        EXPECT_EQ(PathText(DiskName(name)), expected);
    // The explicit length keeps the zero byte in the name.
    EXPECT_EQ(DiskName(std::string_view("..\0", 3)), ".._");
}
