#ifndef XBUGREPORTCONTENT_H
#define XBUGREPORTCONTENT_H

#include <cstdint>
#include <string>

class XException;

// What a bug report tells the maker: the error, the image's format (never its pixels),
// the system and the host.
struct BugReportContent
{
    std::string errorMessage;
    std::string imageSummary;
    std::string operatingSystem;
    std::string hostName;
    std::string memory;
};

// The content for an exception, from the current call's FilterRecord and the system.
BugReportContent MakeBugReportContent(const XException& exception);

// The text shown in the bug report, lines separated by CRLF.
std::string BugReportText(const BugReportContent& content);

// The image's size, mode, planes, selection and filter rectangle; "no image" when no
// FilterRecord is locked (an internal error during About).
std::string BugReportImageSummary();

// "8-bit RGB" and the like; "Uknown type" for modes without a name.
std::string ImageModeName(short imageMode);

// The host application by its signature; "Unknown host app" for others.
std::string HostApplicationName(std::uint32_t hostSignature);

// The report address: the maker's report page with the query prod, ver, msg, info and
// os. Each value is percent-encoded on its own, so no character of a message can break
// the query apart.
std::string BugReportURL(const std::string& productName, const std::string& version, const BugReportContent& content);

// Every byte but the unreserved characters (letters, digits, '-', '.', '_', '~') as
// "%XX" with upper-case hexadecimal digits.
std::string PercentEncode(const std::string& text);

#endif
