#include "WRegistryKey.h"

#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <sstream>

#include "WRegistryException.h"
#include "XAssert.h"
#include "XStringUtilities.h"

namespace
{
std::string ValueName(int key)
{
    return IntToString(key);
}

// A double as a default-formatted stream writes it: "%g" with six
// significant digits (0.3 as "0.3", 60 as "60").
std::string DoubleText(double value)
{
    std::ostringstream text;
    text << value;
    return text.str();
}

// The C library's atol: leading white space, an optional sign, digits up to
// the first non-digit. Accumulating in 32 bits makes an overlong number wrap
// modulo 2^32 (atol itself would overflow, which C leaves undefined).
std::uint32_t WrappedIntegerFromText(const std::string& text)
{
    std::string::const_iterator next = text.begin();
    while (next != text.end() && std::isspace(static_cast<unsigned char>(*next)))
        ++next;
    const bool negative = next != text.end() && *next == '-';
    if (next != text.end() && (*next == '-' || *next == '+'))
        ++next;
    std::uint32_t magnitude = 0;
    for (; next != text.end() && std::isdigit(static_cast<unsigned char>(*next)); ++next)
        magnitude = magnitude * 10u + static_cast<std::uint32_t>(*next - '0');
    return negative ? 0u - magnitude : magnitude;
}

unsigned long UnsignedLongFromText(const std::string& text)
{
    return WrappedIntegerFromText(text);
}

long LongFromText(const std::string& text)
{
    return static_cast<long>(static_cast<std::int32_t>(WrappedIntegerFromText(text)));
}

// Whether the text, after blanks and a sign, spells an infinity or a NaN ("inf",
// "Infinity", "nan", "NAN(1)"): the C library of the filters reads those as 0.
bool SpellsANonFiniteNumber(const std::string& text)
{
    std::string::size_type start = text.find_first_not_of(" \t\n\v\f\r");
    if (start != std::string::npos && (text[start] == '+' || text[start] == '-'))
        ++start;
    std::string word = start == std::string::npos ? std::string() : text.substr(start, 3);
    for (char& c : word)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return word == "inf" || word == "nan";
}

// atof's reading of the text; a text that names an infinity or a NaN, or a
// number beyond the double range, is no usable setting.
boost::optional<double> FiniteDoubleFromText(const std::string& text)
{
    if (SpellsANonFiniteNumber(text))
        return boost::none;
    const double value = std::atof(text.c_str());
    if (!std::isfinite(value))
        return boost::none;
    return value;
}

// A float entry also needs the number to fit a float: narrowing a larger
// double is not defined.
boost::optional<float> FloatFromText(const std::string& text)
{
    const boost::optional<double> value = FiniteDoubleFromText(text);
    if (!value || std::fabs(*value) > std::numeric_limits<float>::max())
        return boost::none;
    return static_cast<float>(*value);
}

// A REG_SZ value's characters up to its terminator. Data written without a
// terminator is taken whole; nothing past the returned bytes is read.
std::string TextOfStringValue(const std::string& data)
{
    return data.substr(0, data.find('\0'));
}
}

WRegistryKey::WRegistryKey(HKEY parent, const std::string& path, bool writable, bool create, bool persistent)
    : handle(NULL)
{
    if (!create)
    {
        HKEY opened = NULL;
        const REGSAM access = writable ? KEY_SET_VALUE : KEY_QUERY_VALUE;
        if (RegOpenKeyExA(parent, path.c_str(), 0, access, &opened) == ERROR_SUCCESS)
            handle = opened;
        return;
    }
    HKEY created = NULL;
    const DWORD options = persistent ? REG_OPTION_NON_VOLATILE : REG_OPTION_VOLATILE;
    if (RegCreateKeyExA(parent, path.c_str(), 0, NULL, options, KEY_WRITE, NULL, &created, NULL) != ERROR_SUCCESS)
        XTHROW_WITH_FILE_AND_LINE(WRegistryException(WRegistryException::kKeyNotCreated));
    handle = created;
}

WRegistryKey::~WRegistryKey()
{
    if (handle != NULL)
        RegCloseKey(handle);
}

bool WRegistryKey::IsOpen() const
{
    return handle != NULL;
}

HKEY WRegistryKey::GetHandle() const
{
    XASSERT(handle != NULL);
    return handle;
}

bool WRegistryKey::QueryValue(int key, DWORD& type, std::string& data) const
{
    if (handle == NULL)
        return false;
    const std::string name = ValueName(key);
    // Ask the size first so that a string of any length comes back whole; the
    // value may grow between the two calls, so ask again while it does.
    for (;;)
    {
        DWORD size = 0;
        if (RegQueryValueExA(handle, name.c_str(), NULL, &type, NULL, &size) != ERROR_SUCCESS)
            return false;
        data.assign(size, '\0');
        const LONG status =
            RegQueryValueExA(handle, name.c_str(), NULL, &type, reinterpret_cast<BYTE*>(&data[0]), &size);
        if (status == ERROR_MORE_DATA)
            continue;
        if (status != ERROR_SUCCESS)
            return false;
        data.resize(size);
        return true;
    }
}

boost::optional<std::string> WRegistryKey::FindString(int key) const
{
    DWORD type = REG_NONE;
    std::string data;
    if (!QueryValue(key, type, data) || type != REG_SZ)
        return boost::none;
    return TextOfStringValue(data);
}

boost::optional<DWORD> WRegistryKey::FindDword(int key) const
{
    DWORD type = REG_NONE;
    std::string data;
    if (!QueryValue(key, type, data) || type != REG_DWORD || data.size() != sizeof(DWORD))
        return boost::none;
    DWORD value = 0;
    data.copy(reinterpret_cast<char*>(&value), sizeof value);
    return value;
}

boost::optional<bool> WRegistryKey::FindBool(int key) const
{
    const boost::optional<DWORD> value = FindDword(key);
    if (!value)
        return boost::none;
    // Only 1 is true: any other number, 2 included, reads as false.
    return *value == 1;
}

boost::optional<unsigned long> WRegistryKey::FindUnsignedLong(int key) const
{
    return FindString(key).map(UnsignedLongFromText);
}

boost::optional<long> WRegistryKey::FindLong(int key) const
{
    return FindString(key).map(LongFromText);
}

boost::optional<double> WRegistryKey::FindDouble(int key) const
{
    return FindString(key).flat_map(FiniteDoubleFromText);
}

boost::optional<float> WRegistryKey::FindFloat(int key) const
{
    return FindString(key).flat_map(FloatFromText);
}

std::string WRegistryKey::ReadString(int key) const
{
    return Required(FindString(key), key, REG_SZ);
}

DWORD WRegistryKey::ReadDword(int key) const
{
    return Required(FindDword(key), key, REG_DWORD);
}

bool WRegistryKey::ReadBool(int key) const
{
    return Required(FindBool(key), key, REG_DWORD);
}

unsigned long WRegistryKey::ReadUnsignedLong(int key) const
{
    return Required(FindUnsignedLong(key), key, REG_SZ);
}

long WRegistryKey::ReadLong(int key) const
{
    return Required(FindLong(key), key, REG_SZ);
}

double WRegistryKey::ReadDouble(int key) const
{
    return Required(FindDouble(key), key, REG_SZ);
}

float WRegistryKey::ReadFloat(int key) const
{
    return Required(FindFloat(key), key, REG_SZ);
}

void WRegistryKey::ThrowUnreadable(int key, DWORD registryType) const
{
    DWORD type = REG_NONE;
    std::string data;
    if (!QueryValue(key, type, data))
        XTHROW_WITH_FILE_AND_LINE(WRegistryException(WRegistryException::kValueNotFound));
    XASSERT(type == registryType);
    // The right type, but a number that cannot be used or a DWORD of another size.
    XTHROW_WITH_FILE_AND_LINE(WRegistryException(WRegistryException::kReadError));
}

void WRegistryKey::SetValue(int key, DWORD type, const BYTE* data, DWORD size)
{
    if (handle == NULL || RegSetValueExA(handle, ValueName(key).c_str(), 0, type, data, size) != ERROR_SUCCESS)
        XTHROW_WITH_FILE_AND_LINE(WRegistryException(WRegistryException::kWriteError));
}

void WRegistryKey::WriteString(int key, const std::string& text)
{
    // The characters and one terminating zero byte.
    SetValue(key, REG_SZ, reinterpret_cast<const BYTE*>(text.c_str()), static_cast<DWORD>(text.size() + 1));
}

void WRegistryKey::WriteDword(int key, DWORD value)
{
    SetValue(key, REG_DWORD, reinterpret_cast<const BYTE*>(&value), sizeof value);
}

void WRegistryKey::WriteBool(int key, bool value)
{
    WriteDword(key, value ? 1 : 0);
}

void WRegistryKey::WriteUnsignedLong(int key, unsigned long value)
{
    WriteString(key, std::to_string(value));
}

void WRegistryKey::WriteLong(int key, long value)
{
    WriteString(key, LongToString(value));
}

void WRegistryKey::WriteDouble(int key, double value)
{
    WriteString(key, DoubleText(value));
}

void WRegistryKey::WriteFloat(int key, float value)
{
    // Widened first, so a float keeps the same six digits as a double.
    WriteDouble(key, static_cast<double>(value));
}
