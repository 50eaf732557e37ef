// Fuzz target of the EXIF reader: any block is read without a read outside it, without an
// exception, and with every value the typed getters give for the entries it keeps; the
// optics read from it are absent or finite and above zero.
#include <climits>
#include <cmath>
#include <cstdlib>

#include "ExifTestSupport.h"
#include "XEXIFReader.h"
#include "XException.h"
#include "XStoksethParametersFromEXIF.h"

namespace
{
// Reads the first value of an entry with the getter of its type.
void ReadValue(const XEXIFReader& reader, const XTIFFEntries::Key& key)
{
    const int ifd = key.first, tag = key.second;
    switch (reader.GetType(ifd, tag))
    {
    case kTIFFByte:
    case kTIFFSignedByte:
    case kTIFFShort:
    case kTIFFSignedShort:
    case kTIFFLong:
    case kTIFFSignedLong:
        reader.GetInteger(ifd, tag);
        break;
    case kTIFFFloat:
        reader.GetFloat(ifd, tag);
        break;
    case kTIFFASCII:
        reader.GetText(ifd, tag);
        break;
    case kTIFFRational:
    {
        // GetRational refuses a zero denominator and -2^31 by contract.
        const std::pair<std::uint32_t, std::uint32_t> parts = reader.GetEntries().GetUnsignedRationalParts(ifd, tag);
        if (parts.second != 0 && std::int32_t(parts.first) != INT32_MIN && std::int32_t(parts.second) != INT32_MIN)
            reader.GetRational(ifd, tag);
        break;
    }
    default:
        reader.FindEntry(ifd, tag);
    }
}

void CheckMeasure(const boost::shared_ptr<float>& value)
{
    if (value && !(std::isfinite(*value) && *value > 0))
        std::abort();
}
}

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size)
{
    const boost::shared_ptr<XDataReader> source = ReaderOver(Bytes(data, data + size));
    try
    {
        const XEXIFReader reader(source);
        for (const XTIFFEntries::Key& key : reader.GetEntries().GetKeys())
            ReadValue(reader, key);
        const boost::shared_ptr<XEXIFValues> values = XStoksethParametersFromEXIF(source).GetValues();
        CheckMeasure(values->fNumber);
        CheckMeasure(values->pixelSize);
    }
    catch (const XException&)
    {
        // Nothing in a block may make reading fail.
        std::abort();
    }
    return 0;
}
