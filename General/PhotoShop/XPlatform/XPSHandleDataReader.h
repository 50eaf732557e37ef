#ifndef XPSHANDLEDATAREADER_H
#define XPSHANDLEDATAREADER_H

#include <boost/shared_ptr.hpp>

#include "XDataReader.h"
#include "XPSSharedHandle.h"

// Reads byte ranges of a host memory block, which stays locked while the reader lives.
class XPSHandleDataReader : public XDataReader
{
public:
    explicit XPSHandleDataReader(const boost::shared_ptr<XPSSharedHandle>& handle);

    // A copy of the range in the program's own memory. A range that does not lie wholly
    // inside the host block (as damaged data may ask for) fails an assertion.
    XSharedLockableMemory Read(std::uint32_t offset, std::uint32_t count) override;
    // The block's size as the host reports it (0 for a negative report).
    std::uint32_t GetSize() const override;

private:
    boost::shared_ptr<XPSSharedHandle> handle;
    std::uint32_t size;
};

#endif
