#pragma once

#include <stdexcept>

/// A failure whose what() is the UTF-8 text that the user will read.
class TError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class TReadError : public TError {
public:
    TReadError() : TError("Stream read error") {}
};

class TWriteError : public TError {
public:
    TWriteError() : TError("Stream write error") {}
};
