#ifndef FAKEEXIFHOST_H
#define FAKEEXIFHOST_H

#include <cstdint>
#include <vector>

#include "FilterRecord.h"
#include "XPSFilterRecordLock.h"

// What the document's EXIF property answers during the tests: an error, or the block
// (no block when empty). Handles come from the stand-in host's pool.
struct EXIFPropertyAnswer
{
    PSOSErr error = 0;
    std::vector<unsigned char> block;
    uint32_t askedSignature = 0;
    uint32_t askedKey = 0;
    int calls = 0;
};

// The answer of the process (the procedures carry no context).
EXIFPropertyAnswer& EXIFAnswer();
// Back to a document without EXIF data, nothing asked yet.
void ResetEXIFAnswer();

// One host call in progress on a record that offers the property and the handles.
class FakeEXIFHostCall
{
public:
    explicit FakeEXIFHostCall(uint32_t hostSignature = 0);

private:
    static FilterRecord* Prepare(FilterRecord& record, uint32_t hostSignature);

    FilterRecord record;
    XPSFilterRecordLock lock;
};

#endif
