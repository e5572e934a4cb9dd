/*
 * Generates repeatable test data: literal bytes, noise and script-like text. The random ones take
 * raw numbers from a seeded std::mt19937, whose sequence the standard fixes, and avoid the library
 * distributions, whose results may differ between hosts.
 */
#include "tests/support/Samples.h"

#include <array>
#include <random>

std::string Bytes(std::initializer_list<int> values)
{
    // The iterator constructor narrows each int to a char, so values such as 255 are accepted.
    return {values.begin(), values.end()};
}

std::string RandomBytes(std::size_t size, unsigned seed)
{
    std::mt19937 random(seed);
    std::string bytes(size, '\0');
    for (char& byte : bytes)
        byte = static_cast<char>(random());
    return bytes;
}

std::string ScriptText(std::size_t size, unsigned seed)
{
    static constexpr std::array words{
        "if",     "then",   "else",     "end",     "while",    "return",   "function", "local",
        "player", "guard",  "merchant", "harbour", "lantern",  "gate",     "quest",    "gold",
        "=",      "==",     "and",      "not",     "position", "distance", "health",   "target",
        "Say(",   "Spawn(", "MoveTo(",  "Wait(",   ");",       "true",     "false",    "//"};
    std::mt19937 random(seed);
    std::string text;
    while (text.size() < size) {
        // The condition is drawn before the chosen branch, which keeps the order of draws fixed.
        text +=
            random() % 10 == 0 ? std::to_string(random() % 1000) : words[random() % words.size()];
        text += random() % 7 == 0 ? "\r\n    " : " ";
    }
    // Cuts the last word or space to reach the exact size.
    text.resize(size);
    return text;
}
