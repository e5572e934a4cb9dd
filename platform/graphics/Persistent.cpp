/*
 * Implements assignment between objects and the storing of their binary properties. Assign() is
 * the target's side; a target that does not know the source's class ends up here, and the source
 * is asked through AssignTo(), which raises unless overridden. The reader and the writer take the
 * same call, so one DefineProperties() serves both directions, each using only its own callback.
 */
#include "platform/graphics/Persistent.h"

#include "platform/Error.h"

namespace {

TError AssignError(const std::string& sourceName, const TPersistent& target)
{
    return TError("Cannot assign a " + sourceName + " to a " + target.ClassName());
}

} // namespace

void TPersistent::AssignTo(TPersistent& target) const
{
    throw AssignError(ClassName(), target);
}

void TPersistent::Assign(const TPersistent* source)
{
    if (!source)
        throw AssignError("nil", *this);
    // AssignTo() must not call Assign() on the same pair again, or the two would recurse without
    // end.
    source->AssignTo(*this);
}

void TReader::DefineBinaryProperty(const std::string& name, const TStreamProc& readData,
                                   const TStreamProc&, bool)
{
    // A property that was not stored is skipped without calling readData, so the object keeps what
    // it has.
    if (const auto property = Properties.find(name); property != Properties.end()) {
        TMemoryStream stream(property->second);
        readData(stream);
    }
}

void TWriter::DefineBinaryProperty(const std::string& name, const TStreamProc&,
                                   const TStreamProc& writeData, bool hasData)
{
    // Without data, an entry already under this name stays as it is. If writeData raises,
    // Properties is unchanged too.
    if (hasData) {
        TMemoryStream stream;
        writeData(stream);
        Properties[name] = stream.TakeBytes();
    }
}
