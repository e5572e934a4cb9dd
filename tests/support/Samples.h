#pragma once

// Test data, the same on every run and host.

#include <cstddef>
#include <initializer_list>
#include <string>

std::string Bytes(std::initializer_list<int> values);

/// Bytes that do not pack.
std::string RandomBytes(std::size_t size, unsigned seed = 1);

/// Lines of words that pack about as well as a script does.
std::string ScriptText(std::size_t size, unsigned seed = 1);
