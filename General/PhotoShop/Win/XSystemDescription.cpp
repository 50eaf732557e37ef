/*
 * Builds the operating-system and memory lines of a system description. OperatingSystemDescription
 * first asks for an extended version record and falls back to the basic one.
 * DescribeOperatingSystem then joins the family name, the edition and the service pack. The
 * edition comes from the product type and suite mask of an extended record, or otherwise from the
 * ProductOptions registry key. RAMDescription formats the memory status in megabytes through
 * DescribeMemory.
 */
#include "XSystemDescription.h"

#include <cstdio>
#include <cstring>

#include "XRegistryText.h"

namespace
{
bool IsVersion(const OSVERSIONINFOEXA& version, DWORD major, DWORD minor)
{
    return version.dwMajorVersion == major && version.dwMinorVersion == minor;
}

bool HasSuite(const OSVERSIONINFOEXA& version, WORD suite)
{
    return (version.wSuiteMask & suite) != 0;
}

// The second character of the service-pack text marks the Windows 95 and 98 releases.
char ReleaseMark(const OSVERSIONINFOEXA& version)
{
    // Index 1 is read only when index 0 is not the terminator, so an empty text gives '\0'.
    return version.szCSDVersion[0] ? version.szCSDVersion[1] : '\0';
}

std::string WindowsFamilyName(const OSVERSIONINFOEXA& version)
{
    switch (version.dwPlatformId)
    {
    case VER_PLATFORM_WIN32_NT:
        if (IsVersion(version, 5, 2))
            return "Microsoft Windows Server 2003 family, ";
        if (IsVersion(version, 5, 1))
            return "Microsoft Windows XP ";
        if (IsVersion(version, 5, 0))
            return "Microsoft Windows 2000 ";
        // Major versions 4 and below count as NT; any other unmatched version, such as 6.0, gets
        // an empty family name.
        if (version.dwMajorVersion <= 4)
            return "Microsoft Windows NT ";
        return "";
    case VER_PLATFORM_WIN32_WINDOWS:
        if (IsVersion(version, 4, 0))
            return std::string("Microsoft Windows 95 ") +
                   (ReleaseMark(version) == 'C' || ReleaseMark(version) == 'B' ? "OSR2 " : "");
        if (IsVersion(version, 4, 10))
            return std::string("Microsoft Windows 98 ") + (ReleaseMark(version) == 'A' ? "SE " : "");
        if (IsVersion(version, 4, 90))
            return "Microsoft Windows Millennium Edition\n";
        return "";
    case VER_PLATFORM_WIN32s:
        return "Microsoft Win32s\n";
    default:
        return "";
    }
}

std::string ServerEdition(const OSVERSIONINFOEXA& version)
{
    if (IsVersion(version, 5, 2))
    {
        // The suites are tested in this order, so a mask holding both the datacenter and
        // enterprise bits reads as Datacenter.
        if (HasSuite(version, VER_SUITE_DATACENTER))
            return "Datacenter Edition ";
        if (HasSuite(version, VER_SUITE_ENTERPRISE))
            return "Enterprise Edition ";
        if (HasSuite(version, VER_SUITE_BLADE))
            return "Web Edition ";
        return "Standard Edition ";
    }
    if (IsVersion(version, 5, 0))
    {
        if (HasSuite(version, VER_SUITE_DATACENTER))
            return "Datacenter Server ";
        if (HasSuite(version, VER_SUITE_ENTERPRISE))
            return "Advanced Server ";
        return "Server ";
    }
    if (IsVersion(version, 4, 0))
        return HasSuite(version, VER_SUITE_ENTERPRISE) ? "Server 4.0, Enterprise Edition " : "Server 4.0 ";
    return "";
}

std::string EditionFromProductType(const OSVERSIONINFOEXA& version)
{
    switch (version.wProductType)
    {
    case VER_NT_WORKSTATION:
        // A workstation of major version 4 is Workstation 4.0; any other, such as 5.1, is Home
        // Edition or Professional according to the personal suite bit.
        if (version.dwMajorVersion == 4)
            return "Workstation 4.0 ";
        return HasSuite(version, VER_SUITE_PERSONAL) ? "Home Edition " : "Professional ";
    case VER_NT_SERVER:
        return ServerEdition(version);
    default:
        return "";
    }
}

// The edition of an NT system whose version record has no extended part, from the
// registry; false when the registry cannot tell.
bool EditionFromRegistry(std::string& edition)
{
    std::string productType;
    if (!ReadRegistryText(HKEY_LOCAL_MACHINE, "SYSTEM\\CurrentControlSet\\Control\\ProductOptions", "ProductType",
                          productType))
        return false;
    // An unrecognised product type still returns true with the edition left empty, so only the
    // family name and service pack follow.
    if (lstrcmpiA(productType.c_str(), "WINNT") == 0)
        edition = "Workstation ";
    else if (lstrcmpiA(productType.c_str(), "LANMANNT") == 0)
        edition = "Server ";
    else if (lstrcmpiA(productType.c_str(), "SERVERNT") == 0)
        edition = "Advanced Server ";
    return true;
}

std::string ServicePack(const OSVERSIONINFOEXA& version)
{
    // The match ignores case, and the text comes back with a lower-case p.
    if (version.dwMajorVersion == 4 && lstrcmpiA(version.szCSDVersion, "Service Pack 6") == 0)
        return "Service pack 6";
    return version.szCSDVersion;
}
}

std::string DescribeOperatingSystem(const OSVERSIONINFOEXA& version, bool extended)
{
    std::string description = WindowsFamilyName(version);
    // Only NT platforms get an edition and a service pack.
    if (version.dwPlatformId != VER_PLATFORM_WIN32_NT)
        return description;
    if (extended)
    {
        description += EditionFromProductType(version);
    }
    else
    {
        std::string edition;
        if (!EditionFromRegistry(edition))
            return "MS Windows - Photoshop / Elements";
        description += edition;
    }
    return description + ServicePack(version);
}

std::string OperatingSystemDescription()
{
    try
    {
        OSVERSIONINFOEXA version;
        // Zeroed so that the fields a basic record leaves unfilled, such as the product type and
        // suite mask, read as 0.
        std::memset(&version, 0, sizeof(version));
        version.dwOSVersionInfoSize = sizeof(OSVERSIONINFOEXA);
        const bool extended = GetVersionExA(reinterpret_cast<OSVERSIONINFOA*>(&version)) != FALSE;
        if (!extended)
        {
            // Windows that do not accept the extended size are asked again with the basic size; if
            // that also fails, the result is an empty string.
            version.dwOSVersionInfoSize = sizeof(OSVERSIONINFOA);
            if (!GetVersionExA(reinterpret_cast<OSVERSIONINFOA*>(&version)))
                return "";
        }
        return DescribeOperatingSystem(version, extended);
    }
    catch (...)
    {
        // Any exception while describing yields this generic name instead of escaping.
        return "MS Windows";
    }
}

std::string RAMDescription()
{
    MEMORYSTATUS status;
    std::memset(&status, 0, sizeof(status));
    status.dwLength = sizeof(status);
    GlobalMemoryStatus(&status);
    return DescribeMemory(status);
}

std::string DescribeMemory(const MEMORYSTATUS& status)
{
    // Only a dwLength of 32, the structure's size when its SIZE_T fields are 4 bytes, is
    // formatted; a status that was never filled gives the unknown text.
    if (status.dwLength != 32)
        return "RAM: #Unable to determine#";
    // Shifting by 20 divides by 1048576 and rounds down: 3221094400 bytes gives 3071MB.
    const unsigned long megabyteShift = 20;
    char text[128];
    std::snprintf(text, sizeof(text), "RAM: %luMB total, %luMB physical, %luMB used.",
                  static_cast<unsigned long>(status.dwTotalVirtual >> megabyteShift),
                  static_cast<unsigned long>(status.dwTotalPhys >> megabyteShift),
                  static_cast<unsigned long>((status.dwTotalVirtual - status.dwAvailVirtual) >> megabyteShift));
    return text;
}
