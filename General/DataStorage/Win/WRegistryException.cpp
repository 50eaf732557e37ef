/*
 * Maps registry exception codes to user-facing message texts, held in one table that is built on
 * first use and shared by every exception object.
 */
#include "WRegistryException.h"

#include "XErrorMessageTable.h"

namespace
{
// The texts complete the sentence "... command because <text>.", hence the
// lower-case clauses.
void FillRegistryMessages(XErrorMessageTable& table)
{
    table.SetDefaultMessage("there was a problem whilst accessing storage (Windows)");
    table.AddMessage(WRegistryException::kKeyDoesNotExist, "the requested key does not exist (Windows)");
    table.AddMessage(WRegistryException::kValueNotFound, "the requested value could not be found (Windows)");
    table.AddMessage(WRegistryException::kReadError, "a read error occurred while reading settings from Windows");
    table.AddMessage(WRegistryException::kWriteError, "a write error occurred while reading settings from Windows");
    table.AddMessage(WRegistryException::kKeyNotDeleted, "the key specified could not be deleted (Windows)");
    table.AddMessage(WRegistryException::kKeyNotCreated,
                     "there was a problem creating a location for saving or loading settings (Windows)");
}

const XErrorMessageTable& RegistryMessages()
{
    // A function-local static, so the table is filled once, when the first description is
    // requested, rather than at program start.
    static const XErrorMessageTable table(&FillRegistryMessages);
    return table;
}
}

WRegistryException::WRegistryException(long errorCode) : code(errorCode)
{
}

long WRegistryException::GetCode() const
{
    return code;
}

std::string WRegistryException::GetBasicDescription() const
{
    // kStorageError is given no message of its own here, so it relies on the table's default text.
    return RegistryMessages().GetMessage(code);
}

boost::shared_ptr<XException> WRegistryException::Clone() const
{
    // The copy keeps only the code; its text is looked up again from the shared table when it is
    // described.
    return boost::shared_ptr<XException>(new WRegistryException(*this));
}
