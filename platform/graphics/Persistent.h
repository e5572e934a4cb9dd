#pragma once

#include "platform/Stream.h"

#include <functional>
#include <map>
#include <string>

class TFiler;

/// An object that can take another's content, and be stored through a filer.
class TPersistent {
public:
    TPersistent() = default;
    TPersistent(const TPersistent&) = delete;
    TPersistent& operator=(const TPersistent&) = delete;
    virtual ~TPersistent() = default;

    virtual std::string ClassName() const = 0;

    /// The last resort of Assign(). Unless overridden it raises "Cannot assign ...".
    virtual void AssignTo(TPersistent& target) const;
    virtual void DefineProperties(TFiler&) {}
    virtual void Assign(const TPersistent* source);
};

using TNotifyEvent = std::function<void(TPersistent& sender)>;

/// Moves an object's properties of raw bytes into or out of Properties.
class TFiler {
public:
    using TStreamProc = std::function<void(TStream&)>;

    virtual ~TFiler() = default;
    virtual void DefineBinaryProperty(const std::string& name, const TStreamProc& readData,
                                      const TStreamProc& writeData, bool hasData) = 0;

    std::map<std::string, std::string> Properties;

    /// The object that the stored one inherits from. What is the same in both need not be stored.
    TPersistent* Ancestor = nullptr;
};

class TReader : public TFiler {
public:
    void DefineBinaryProperty(const std::string& name, const TStreamProc& readData,
                              const TStreamProc&, bool) override;
};

class TWriter : public TFiler {
public:
    void DefineBinaryProperty(const std::string& name, const TStreamProc&,
                              const TStreamProc& writeData, bool hasData) override;
};
