// The bug report's content: the image summary, the system description from recorded
// version records, the memory line, the report text and address, and the browser
// program taken from the registered http command.

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>

#include <windows.h>

#include "FakeFilterRecord.h"
#include "HostCodes.h"
#include "RecordedUrl.h"
#include "XAssertionFailedException.h"
#include "XBugReportContent.h"
#include "XDefaultBrowser.h"
#include "XPSFilterRecordLock.h"
#include "XRegistryText.h"
#include "XSystemDescription.h"

namespace
{
// Every summary test starts from a 3000 x 2000 RGB image with three planes and a filter rectangle
// covering the whole image, then changes single fields of host.record.
struct SummaryFixture : public ::testing::Test
{
    SummaryFixture()
    {
        host.record.imageSize.h = 3000;
        host.record.imageSize.v = 2000;
        host.record.planes = 3;
        host.record.imageMode = kPSModeRGBColor;
        host.record.filterRect.left = 0;
        host.record.filterRect.top = 0;
        host.record.filterRect.right = 3000;
        host.record.filterRect.bottom = 2000;
    }

    FakeHost host;
};

// Builds the record that DescribeOperatingSystem reads, so every Windows release in the table can
// be described on any machine.
OSVERSIONINFOEXA VersionRecord(DWORD platform, DWORD major, DWORD minor, BYTE productType, WORD suites,
                               const char* servicePack)
{
    OSVERSIONINFOEXA version;
    // Zeroing first leaves every field a case does not set at 0, including the build number and
    // the rest of the service-pack text.
    std::memset(&version, 0, sizeof(version));
    version.dwOSVersionInfoSize = sizeof(version);
    version.dwPlatformId = platform;
    version.dwMajorVersion = major;
    version.dwMinorVersion = minor;
    version.wProductType = productType;
    version.wSuiteMask = suites;
    // strncpy stops one byte short of the buffer, and the memset above supplies the terminator
    // when the text fills it.
    std::strncpy(version.szCSDVersion, servicePack, sizeof(version.szCSDVersion) - 1);
    return version;
}
}

TEST_F(SummaryFixture, DescribesTheImageOfTheCurrentCall)
{
    XPSFilterRecordLock lock(&host.record, kPSSelectorStart);
    // Each part comes from host.record: 3000 and 2000 from imageSize, mode 3 named 8-bit RGB,
    // haveMask false giving No lasso, and the rectangle printed as left,top:right,bottom.
    EXPECT_EQ("Image size:w:3000, h:2000. Image mode:8-bit RGB. Colour planes: 3. No lasso. Filter:0,0:3000,2000",
              BugReportImageSummary());

    // These changes come after the lock is taken and still show, so the summary reads the record
    // at each call rather than a copy made by the lock.
    host.record.haveMask = true;
    host.record.imageMode = 2;
    host.record.filterRect.left = 10;
    host.record.filterRect.top = 20;
    EXPECT_EQ("Image size:w:3000, h:2000. Image mode:Uknown type. Colour planes: 3. Has lasso. Filter:10,20:3000,2000",
              BugReportImageSummary());
}

TEST_F(SummaryFixture, WithoutAFilterRecordThereIsNoImage)
{
    // Under an About call the lock holds the about record, which carries no image.
    XPSFilterRecordLock lock(&host.about, kPSSelectorAbout);
    EXPECT_EQ("no image", BugReportImageSummary());
}

TEST(BugReportNames, ImageModesAndHosts)
{
    // Modes 2, 7 and 14 check the fallback name between and after the named modes.
    const std::map<short, std::string> modes = {
        {1, "8-bit greyscale"}, {2, "Uknown type"},  {3, "8-bit RGB"},   {4, "8-bit CMYK"},        {5, "8-bit HSL"},
        {6, "8-bit HSB"},       {7, "Uknown type"},  {9, "8-bit LAB"},   {10, "16-bit greyscale"}, {11, "16-bit RGB"},
        {12, "16-bit LAB"},     {13, "16-bit CMYK"}, {14, "Uknown type"}};
    for (const auto& mode : modes)
        EXPECT_EQ(mode.second, ImageModeName(mode.first)) << "mode " << mode.first;

    // Hosts are told apart by their four-character signature; an unlisted signature and 0 both get
    // the fallback name.
    EXPECT_EQ("Adobe Photoshop (or Elements)", HostApplicationName(PSFourCharCode("8BIM")));
    EXPECT_EQ("JASC Paint Shop Pro 8", HostApplicationName(PSFourCharCode("PSP8")));
    EXPECT_EQ("JASC Paint Shop Pro 7", HostApplicationName(PSFourCharCode("PSP7")));
    EXPECT_EQ("Unknown host app", HostApplicationName(PSFourCharCode("PSP9")));
    EXPECT_EQ("Unknown host app", HostApplicationName(0));
}

TEST(BugReportSystem, RecordedVersionRecordsAreDescribed)
{
    struct Case
    {
        OSVERSIONINFOEXA version;
        const char* expected;
    };
    // Suite bits choose the edition and product type the workstation or server wording. On NT 5
    // the service-pack text is appended as given, while on NT 4 its first letter is capitalised.
    // On the 9x line the letter C or A picks OSR2 or SE, and the raw text is not copied.
    // Millennium and Win32s end in a newline instead of a space.
    const Case cases[] = {
        {VersionRecord(VER_PLATFORM_WIN32_NT, 5, 1, VER_NT_WORKSTATION, VER_SUITE_PERSONAL, "Service Pack 2"),
         "Microsoft Windows XP Home Edition Service Pack 2"},
        {VersionRecord(VER_PLATFORM_WIN32_NT, 5, 1, VER_NT_WORKSTATION, 0, "Service Pack 3"),
         "Microsoft Windows XP Professional Service Pack 3"},
        {VersionRecord(VER_PLATFORM_WIN32_NT, 5, 2, VER_NT_SERVER, VER_SUITE_ENTERPRISE, ""),
         "Microsoft Windows Server 2003 family, Enterprise Edition "},
        {VersionRecord(VER_PLATFORM_WIN32_NT, 5, 2, VER_NT_SERVER, VER_SUITE_BLADE, ""),
         "Microsoft Windows Server 2003 family, Web Edition "},
        {VersionRecord(VER_PLATFORM_WIN32_NT, 5, 0, VER_NT_SERVER, VER_SUITE_DATACENTER, "Service Pack 4"),
         "Microsoft Windows 2000 Datacenter Server Service Pack 4"},
        {VersionRecord(VER_PLATFORM_WIN32_NT, 5, 0, VER_NT_DOMAIN_CONTROLLER, 0, ""), "Microsoft Windows 2000 "},
        {VersionRecord(VER_PLATFORM_WIN32_NT, 4, 0, VER_NT_WORKSTATION, 0, "service pack 6"),
         "Microsoft Windows NT Workstation 4.0 Service pack 6"},
        {VersionRecord(VER_PLATFORM_WIN32_NT, 4, 0, VER_NT_SERVER, VER_SUITE_ENTERPRISE, "Service Pack 5"),
         "Microsoft Windows NT Server 4.0, Enterprise Edition Service Pack 5"},
        {VersionRecord(VER_PLATFORM_WIN32_WINDOWS, 4, 0, 0, 0, " C"), "Microsoft Windows 95 OSR2 "},
        {VersionRecord(VER_PLATFORM_WIN32_WINDOWS, 4, 10, 0, 0, " A "), "Microsoft Windows 98 SE "},
        {VersionRecord(VER_PLATFORM_WIN32_WINDOWS, 4, 10, 0, 0, ""), "Microsoft Windows 98 "},
        {VersionRecord(VER_PLATFORM_WIN32_WINDOWS, 4, 90, 0, 0, ""), "Microsoft Windows Millennium Edition\n"},
        {VersionRecord(VER_PLATFORM_WIN32s, 3, 10, 0, 0, ""), "Microsoft Win32s\n"}};
    for (const Case& c : cases)
        EXPECT_EQ(c.expected, DescribeOperatingSystem(c.version, true /*extended*/));
}

TEST(BugReportSystem, MemoryLineShowsUsedAsTotalMinusAvailable)
{
    MEMORYSTATUS status;
    std::memset(&status, 0, sizeof(status));
    // A nonzero dwLength counts as a filled-in status; 0 gives the fallback line checked below.
    status.dwLength = 32;
    // Worked numbers: used is total virtual minus available virtual, 2048 - 1536 = 512 MB, and
    // physical is dwTotalPhys; each is shifted down 20 bits to give megabytes.
    status.dwTotalVirtual = 2048u << 20;
    status.dwAvailVirtual = 1536u << 20;
    status.dwTotalPhys = 1024u << 20;
    EXPECT_EQ("RAM: 2048MB total, 1024MB physical, 512MB used.", DescribeMemory(status));
    status.dwLength = 0;
    EXPECT_EQ("RAM: #Unable to determine#", DescribeMemory(status));
    // Only the prefix of this machine's live description is checked, since its numbers vary.
    EXPECT_EQ(0u, RAMDescription().find("RAM: "));
}

TEST(BugReportText, LinesInOrderSeparatedByCRLF)
{
    // Fields in order: error message, image summary, system, host, RAM line.
    const BugReportContent content = {"An assertion failed. File: X.cpp Line: 7", "no image", "Windows", "Host",
                                      "RAM: 1MB total, 1MB physical, 0MB used."};
    // Sections are separated by blank lines; system and host share one line joined by " - ", and
    // the RAM line follows after a single CRLF.
    EXPECT_EQ("Error message:\r\n\r\nAn assertion failed. File: X.cpp Line: 7\r\n\r\n"
              "Image format information (no content):\r\n\r\nno image\r\n\r\n"
              "Operating system and RAM:\r\n\r\nWindows - Host\r\nRAM: 1MB total, 1MB physical, 0MB used.\r\n",
              BugReportText(content));
}

TEST(BugReportAddress, EveryValueSurvivesTheQuery)
{
    // The message holds every character with a meaning in a query (&, =, #, +, %) and a line
    // break, so a missed escape would split or cut a value.
    const BugReportContent content = {"An assertion failed. File: a&b=c#d+e%f.cpp Line: 12\r\nsecond line",
                                      "Image size:w:3, h:2. Filter:0,0:3,2", "Windows; NT", "Host",
                                      "RAM: 1MB total, 1MB physical, 0MB used."};
    const std::string url = BugReportURL("Pro duct", "1.0+b", content);
    EXPECT_EQ(0u, url.find("http://www.pellucine.com/bugreport/report.cgi?prod=Pro%20duct&ver=1.0%2Bb&msg="));
    // No raw space, fragment mark, line break, semicolon or comma may remain in the address.
    EXPECT_EQ(std::string::npos, url.find_first_of(" #\r\n;,"));
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"prod", "Pro duct"},
        {"ver", "1.0+b"},
        {"msg", content.errorMessage},
        {"info", content.imageSummary},
        {"os", "Windows; NT - Host\r\nRAM: 1MB total, 1MB physical, 0MB used."}};
    // Decoding gives back the exact values in the order prod, ver, msg, info, os; os joins system
    // and host and adds the RAM line, as in the report text.
    EXPECT_EQ(expected, ParseQuery(url));
}

TEST(BugReportAddress, PercentEncodingKeepsOnlyUnreservedCharacters)
{
    EXPECT_EQ("AZaz09-._~", PercentEncode("AZaz09-._~"));
    // Reserved characters, line breaks and a byte above 127 each become %XX in upper-case hex; +
    // is escaped too, so it cannot be read back as a space.
    EXPECT_EQ("%20%3A%2F%3F%26%3D%23%2B%25%0D%0A%FF", PercentEncode(" :/?&=#+%\r\n\xff"));
}

TEST(DefaultBrowser, ProgramOfTheRegisteredCommand)
{
    // A quoted program ends at its closing quote, and an unquoted full path is cut after ".exe"
    // even with spaces inside it. A bare name with arguments, an unclosed quote or an empty
    // command comes back unchanged.
    const std::pair<const char*, const char*> cases[] = {
        {"\"C:\\Program Files\\Web\\browser.exe\" -url \"%1\"", "C:\\Program Files\\Web\\browser.exe"},
        {"\"C:\\Web\\browse.exe\"", "C:\\Web\\browse.exe"},
        {"C:\\Program Files\\Web\\browse.exe -new", "C:\\Program Files\\Web\\browse.exe"},
        {"C:\\Web\\browse.exe", "C:\\Web\\browse.exe"},
        {"browse.exe -new", "browse.exe -new"},
        {"\"C:\\Web\\browse.exe -new", "\"C:\\Web\\browse.exe -new"},
        {"", ""}};
    for (const auto& c : cases)
        EXPECT_EQ(c.second, BrowserProgramFromCommand(c.first)) << c.first;
}

TEST(DefaultBrowser, StartsTheRegisteredProgramWithTheAddress)
{
    // The recorder registers an http command for the test and records the arguments the program is
    // started with.
    RegisteredUrlRecorder recorder;
    const std::string url = "http://www.pellucine.com/bugreport/report.cgi?prod=A%20B&msg=x";
    ASSERT_TRUE(OpenURLInDefaultBrowser(url));
    // The address arrives as the whole argument string, with nothing added or re-encoded.
    EXPECT_EQ(url, recorder.RecordedArguments());
}

TEST(DefaultBrowser, FailsWhenNoProgramIsRegistered)
{
    // kNoCommand leaves no http command registered, so there is no program to start.
    RegisteredUrlRecorder recorder(RegisteredUrlRecorder::kNoCommand);
    EXPECT_FALSE(OpenURLInDefaultBrowser("http://www.pellucine.com/"));
}

TEST(RegistryText, ValueStoredWithoutTerminatorIsReadWhole)
{
    // A key of its own under the current user; it is deleted near the end of the test.
    const char* const path = "SOFTWARE\\Pellucine\\FrameworkTests";
    HKEY key = 0;
    ASSERT_EQ(ERROR_SUCCESS, RegCreateKeyExA(HKEY_CURRENT_USER, path, 0, 0, 0, KEY_WRITE, 0, &key, 0));
    // No terminating zero is stored, so the reader must go by the stored byte count to get the
    // whole text.
    const char unterminated[] = {'b', 'r', 'o', 'w', 's', 'e'};
    RegSetValueExA(key, "Command", 0, REG_SZ, reinterpret_cast<const BYTE*>(unterminated), sizeof(unterminated));
    RegCloseKey(key);

    std::string text;
    EXPECT_TRUE(ReadRegistryText(HKEY_CURRENT_USER, path, "Command", text));
    EXPECT_EQ("browse", text);
    // A missing value answers false, and so does a missing key once it has been deleted below.
    EXPECT_FALSE(ReadRegistryText(HKEY_CURRENT_USER, path, "Missing", text));
    RegDeleteKeyA(HKEY_CURRENT_USER, path);
    EXPECT_FALSE(ReadRegistryText(HKEY_CURRENT_USER, path, "Command", text));
}
