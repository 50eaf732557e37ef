/*
 * Gathers what an error report carries and renders it two ways: as CRLF-separated text for the
 * dialog, and as a query address whose values are percent-encoded one by one. MakeBugReportContent
 * reads the exception and the system and, when a FilterRecord is locked for the current call, the
 * image and the host. Without a record the image reads "no image" and the host is looked up with
 * signature 0. SystemLine joins operating system, host and memory so that the text and the address
 * carry the same line.
 */
#include "XBugReportContent.h"

#include "FilterRecord.h"
#include "HostCodes.h"
#include "XException.h"
#include "XPSFilterRecordLock.h"
#include "XPSMakerAddresses.h"
#include "XStringUtilities.h"
#include "XSystemDescription.h"

namespace
{
const char* const kCRLF = "\r\n";

// Without a locked record there is no host signature to read, so 0 is passed in its place.
std::string HostNameOfCurrentCall()
{
    if (!XPSFilterRecordLock::HasFilterRecord())
        return HostApplicationName(0);
    return HostApplicationName(XPSFilterRecordLock::GetFilterRecord()->hostSig);
}

// The system line of the report: description, host and memory.
std::string SystemLine(const BugReportContent& content)
{
    // The line break sits inside this line, so memory shows on a line of its own under system and
    // host; in the address that break is encoded as %0D%0A.
    return content.operatingSystem + " - " + content.hostName + kCRLF + content.memory;
}

// Letters and digits are tested by ASCII range, so no byte of 128 or above ever counts as
// unreserved.
bool IsUnreserved(unsigned char character)
{
    return (character >= 'A' && character <= 'Z') || (character >= 'a' && character <= 'z') ||
           (character >= '0' && character <= '9') || character == '-' || character == '.' || character == '_' ||
           character == '~';
}
}

// Every field is read at the moment of the call, so content made again later reflects the record
// and system at that later time.
BugReportContent MakeBugReportContent(const XException& exception)
{
    BugReportContent content;
    content.errorMessage = exception.GetDescription();
    content.imageSummary = BugReportImageSummary();
    content.operatingSystem = OperatingSystemDescription();
    content.hostName = HostNameOfCurrentCall();
    content.memory = RAMDescription();
    return content;
}

// Three headed sections, each heading and each body followed by a blank line, for example "Error
// message:\r\n\r\n<message>\r\n\r\n".
std::string BugReportText(const BugReportContent& content)
{
    return std::string("Error message:") + kCRLF + kCRLF + content.errorMessage + kCRLF + kCRLF +
           "Image format information (no content):" + kCRLF + kCRLF + content.imageSummary + kCRLF + kCRLF +
           "Operating system and RAM:" + kCRLF + kCRLF + SystemLine(content) + kCRLF;
}

std::string BugReportImageSummary()
{
    if (!XPSFilterRecordLock::HasFilterRecord())
        return "no image";
    const FilterRecord* const record = XPSFilterRecordLock::GetFilterRecord();
    // The filter rectangle reads left,top:right,bottom; a 640 by 480 filter at the origin gives
    // "Filter:0,0:640,480".
    return "Image size:w:" + IntToString(record->imageSize.h) + ", h:" + IntToString(record->imageSize.v) + ". " +
           "Image mode:" + ImageModeName(record->imageMode) + ". " + "Colour planes: " + IntToString(record->planes) +
           ". " + (record->haveMask ? "Has lasso. " : "No lasso. ") + "Filter:" + IntToString(record->filterRect.left) +
           "," + IntToString(record->filterRect.top) + ":" + IntToString(record->filterRect.right) + "," +
           IntToString(record->filterRect.bottom);
}

std::string ImageModeName(short imageMode)
{
    switch (imageMode)
    {
    case kPSModeGrayScale:
        return "8-bit greyscale";
    case kPSModeRGBColor:
        return "8-bit RGB";
    case kPSModeCMYKColor:
        return "8-bit CMYK";
    case kPSModeHSLColor:
        return "8-bit HSL";
    case kPSModeHSBColor:
        return "8-bit HSB";
    case kPSModeLabColor:
        return "8-bit LAB";
    case kPSModeGray16:
        return "16-bit greyscale";
    case kPSModeRGB48:
        return "16-bit RGB";
    case kPSModeLab48:
        return "16-bit LAB";
    case kPSModeCMYK64:
        return "16-bit CMYK";
    default:
        return "Uknown type";
    }
}

std::string HostApplicationName(std::uint32_t hostSignature)
{
    switch (hostSignature)
    {
    case PSFourCharCode("8BIM"):
        return "Adobe Photoshop (or Elements)";
    case PSFourCharCode("PSP8"):
        return "JASC Paint Shop Pro 8";
    case PSFourCharCode("PSP7"):
        return "JASC Paint Shop Pro 7";
    default:
        return "Unknown host app";
    }
}

std::string BugReportURL(const std::string& productName, const std::string& version, const BugReportContent& content)
{
    // The separators ?, & and = are added raw while each value is encoded on its own, so "a&b c"
    // in a message becomes a%26b%20c and cannot open a new parameter.
    return std::string("http://") + kBugReportServer + kBugReportPath + "?prod=" + PercentEncode(productName) +
           "&ver=" + PercentEncode(version) + "&msg=" + PercentEncode(content.errorMessage) +
           "&info=" + PercentEncode(content.imageSummary) + "&os=" + PercentEncode(SystemLine(content));
}

std::string PercentEncode(const std::string& text)
{
    static const char hexDigits[] = "0123456789ABCDEF";
    std::string encoded;
    for (std::string::size_type index = 0; index < text.size(); ++index)
    {
        // Taken as unsigned so that a byte above 127 indexes the digit table in range: 0xE9 gives
        // "%E9", not a negative index.
        const unsigned char character = static_cast<unsigned char>(text[index]);
        if (IsUnreserved(character))
        {
            encoded += static_cast<char>(character);
        }
        else
        {
            encoded += '%';
            // High nibble first, then low: '/' (0x2F) becomes "%2F".
            encoded += hexDigits[character >> 4];
            encoded += hexDigits[character & 0x0F];
        }
    }
    return encoded;
}
