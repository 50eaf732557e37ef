/*
 * Carries a data-holder failure code and turns it into text through one message table shared by
 * every instance, filled on first use by FillDataHolderMessages.
 */
#include "XDataHolderException.h"

#include "XErrorMessageTable.h"

namespace
{
void FillDataHolderMessages(XErrorMessageTable& table)
{
    // Code 0 has no text of its own: it answers with the default.
    table.SetDefaultMessage("there was a data storage error");
    table.AddMessage(XDataHolderException::kNoSuchKey,
                     "information was requested with a key that has no corresponding storage entry");
    table.AddMessage(XDataHolderException::kTypeMismatch, "information requested did not match the type asked for");
    table.AddMessage(XDataHolderException::kUnsupportedType,
                     "there was an attempt to retrieve an unsupported data type from storage");
}

const XErrorMessageTable& DataHolderMessages()
{
    // A function-local static: it is built on the first call, so the fill function runs once.
    static const XErrorMessageTable table(&FillDataHolderMessages);
    return table;
}
}

XDataHolderException::XDataHolderException(long code) : code(code)
{
}

long XDataHolderException::GetCode() const
{
    return code;
}

std::string XDataHolderException::GetBasicDescription() const
{
    return DataHolderMessages().GetMessage(code);
}

boost::shared_ptr<XException> XDataHolderException::Clone() const
{
    // The new exception is a copy of this one, code included, so it can be kept after the original
    // is gone.
    return boost::shared_ptr<XException>(new XDataHolderException(*this));
}
