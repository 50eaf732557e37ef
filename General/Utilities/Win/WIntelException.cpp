/*
 * Turns a performance-primitives status other than 0 into a located WIntelException. Its
 * description comes from a text table built on first use, and a status without an entry gets the
 * default text.
 */
#include "WIntelException.h"

#include "XErrorMessageTable.h"

// CheckIntelStatus comes first so that every status failure carries the same location, whatever the caller.
void CheckIntelStatus(long status)
{
    // Every nonzero status throws, including positive ones whose texts describe warnings.
    if (status != 0)
        XTHROW_WITH_FILE_AND_LINE(WIntelException(status));
}

namespace
{
void BuildMessageTable(XErrorMessageTable& table)
{
    table.SetDefaultMessage("an error was generated during an Intel math function.");
    table.AddMessage(-17, "of an Intel math function argument type mismatch.");
    table.AddMessage(-8, "of an Intel operation argument was null.");
    table.AddMessage(-6, "of an Intel operation error - size argument was 0.");
    table.AddMessage(-15, "of an Intel error initialising fourier transform.");
    // Statuses -15 and -16 share one text.
    table.AddMessage(-16, "of an Intel error initialising fourier transform.");
    table.AddMessage(-9, "memory allocation failed during an Intel math function.");
    table.AddMessage(-14, "of an Intel fourier transform error - argument element step 0.");
    table.AddMessage(-2, "Generic error in Intel math function.");
    table.AddMessage(20, "of an Intel warning: Non Intel processor detected.");
    table.AddMessage(21, "of an Intel warning: Processor detected.");
    table.AddMessage(1, "of an Intel warning: No operation specified.");
    // The program's own processor-detection code sits in the same table as the library's statuses.
    table.AddMessage(WIntelException::AmbiguousProcessorDetection,
                     "a processor detection routine returned an ambiguous response");
    table.AddMessage(6, "a divide by zero occurred.");
}

const XErrorMessageTable& MessageTable()
{
    // Built by BuildMessageTable on the first call and kept for the rest of the process.
    static const XErrorMessageTable table(&BuildMessageTable);
    return table;
}
} // namespace

WIntelException::WIntelException(long status) : status(status)
{
}

long WIntelException::GetStatus() const
{
    return status;
}

std::string WIntelException::GetBasicDescription() const
{
    return MessageForStatus(status);
}

boost::shared_ptr<XException> WIntelException::Clone() const
{
    // Copies the whole exception through its copy constructor, so the clone keeps the status.
    return boost::shared_ptr<XException>(new WIntelException(*this));
}

std::string WIntelException::MessageForStatus(long status)
{
    // The status is converted to int, the table's key type, before lookup.
    return MessageTable().GetMessage(static_cast<int>(status));
}
