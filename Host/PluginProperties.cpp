/*
 * Decodes a plug-in property list resource into PluginProperties and answers questions about it.
 * ParsePluginPropertyList checks the header, then walks each property header and its 4-byte-padded
 * data. It keeps only properties of the expected vendor, decodes the keys it knows, and records
 * every kept key in order for Describe. Enables and CopiesSourceToDestination interpret the
 * decoded fields. ParseEnablingModes reads the one enabling-expression form the host accepts;
 * module loading also calls it to reject any other form.
 */
#include "PluginProperties.h"

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <map>

#include "HostError.h"
#include "PluginPropertyList.h"

namespace
{
uint32_t ReadLittle32(const uint8_t* p)
{
    // Every multi-byte field of the list is little-endian.
    return uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24);
}

std::string FourCharText(uint32_t code)
{
    // The high byte comes first, so a code prints as its four characters; a zero byte among them
    // cuts the text short.
    const char text[5] = {char(code >> 24), char(code >> 16), char(code >> 8), char(code), 0};
    return text;
}

// Text up to the first zero byte, or all of it.
std::string ZeroTerminatedText(const std::vector<uint8_t>& data)
{
    const auto end = std::find(data.begin(), data.end(), uint8_t(0));
    return std::string(data.begin(), end);
}

std::string LengthPrefixedText(const std::vector<uint8_t>& data, uint32_t key)
{
    // The first byte is the length. The test rejects an empty value and a length that runs past
    // the data, for example a length of 5 with only 4 bytes after it.
    if (data.empty() || data[0] + size_t(1) > data.size())
        throw HostError("the plug-in property list's " + FourCharText(key) + " string is longer than its data");
    return std::string(data.begin() + 1, data.begin() + 1 + data[0]);
}

std::string HexBytes(std::vector<uint8_t>::const_iterator begin, std::vector<uint8_t>::const_iterator end)
{
    std::string text;
    for (auto byte = begin; byte != end; ++byte)
    {
        char digits[4];
        // Every byte after the first gets a leading space; the 4-byte buffer fits the space, two
        // digits and the terminator.
        std::snprintf(digits, sizeof digits, byte == begin ? "%02x" : " %02x", *byte);
        text += digits;
    }
    return text;
}

// The filter cases, each case's bytes in hexadecimal, cases separated by commas.
std::string FilterCasesText(const std::vector<uint8_t>& cases)
{
    std::string text;
    for (size_t start = 0; start < cases.size(); start += kPIPLFilterCaseBytes)
    {
        // A trailing case shorter than kPIPLFilterCaseBytes is still printed, with fewer bytes.
        const size_t end = std::min(cases.size(), start + kPIPLFilterCaseBytes);
        text += (start == 0 ? "" : ", ") +
                HexBytes(cases.begin() + std::ptrdiff_t(start), cases.begin() + std::ptrdiff_t(end));
    }
    return text;
}

// Mode flag bit of the 8-bit modes in the first byte of the mode property.
uint8_t ModeFlag(int16_t imageMode)
{
    // Only modes 1 to 6 have a flag. Any other mode, including the 16-bit ones, gives 0, which
    // Enables treats as not enabled.
    switch (imageMode)
    {
    case 1:
        return kPIPLModeGrayScale;
    case 2:
        return kPIPLModeIndexed;
    case 3:
        return kPIPLModeRGB;
    case 4:
        return kPIPLModeCMYK;
    case 5:
        return kPIPLModeHSL;
    case 6:
        return kPIPLModeHSB;
    default:
        return 0;
    }
}

std::string Trimmed(const std::string& text)
{
    const size_t first = text.find_first_not_of(" \t");
    // Empty or all-blank text returns early; otherwise last would be npos and the length would
    // wrap.
    if (first == std::string::npos)
        return std::string();
    const size_t last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}
}

bool PluginProperties::Has(uint32_t key) const
{
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

bool PluginProperties::Enables(int16_t imageMode) const
{
    // When there is an enabling expression, the mode flags are ignored, and the expression is
    // parsed again on every call.
    if (!enablingExpression.empty())
        return ParseEnablingModes(enablingExpression).count(imageMode) != 0;
    const uint8_t flag = ModeFlag(imageMode);
    // Only the first byte of the mode flags is consulted.
    return flag != 0 && !modeFlags.empty() && (modeFlags[0] & flag) != 0;
}

bool PluginProperties::CopiesSourceToDestination(int filterCase) const
{
    // Case 1's flags lie in its first 4-byte group. For a filterCase below 1 this index wraps, but
    // the filterCase < 1 test below is evaluated first, so the index is never used.
    const size_t flags = size_t(filterCase - 1) * kPIPLFilterCaseBytes + kPIPLFilterCaseFlagsByte;
    return filterCase < 1 || flags >= filterCases.size() ||
           (filterCases[flags] & kPIPLFilterCaseDontCopyToDestination) == 0;
}

std::vector<std::string> PluginProperties::Describe() const
{
    std::vector<std::string> lines;
    for (uint32_t key : keys)
    {
        std::string value;
        if (key == kPIPLKeyKind)
            value = FourCharText(kind);
        else if (key == kPIPLKeyName)
            value = name;
        else if (key == kPIPLKeyCategory)
            value = category;
        else if (key == kPIPLKeyVersion)
            value = std::to_string(version >> 16) + "." + std::to_string(version & 0xFFFF);
        else if (key == kPIPLKeyEntryPoint)
            value = entryPoint;
        else if (key == kPIPLKeyModes)
            value = HexBytes(modeFlags.begin(), modeFlags.end());
        else if (key == kPIPLKeyEnabling)
            value = enablingExpression;
        else if (key == kPIPLKeyFilterCases)
            value = FilterCasesText(filterCases);
        else
            value = "(not read by this host)";
        // A key that appears twice gives two lines, both showing the value stored last.
        lines.push_back(FourCharText(key) + ": " + value);
    }
    return lines;
}

PluginProperties ParsePluginPropertyList(const uint8_t* data, size_t size)
{
    if (size < kPIPLHeaderBytes)
        throw HostError("the plug-in property list is shorter than its header");
    // The header is a 16-bit signature, then a 32-bit version from byte 2, then the property count
    // from byte 6.
    const int16_t signature = int16_t(data[0] | (data[1] << 8));
    if (signature != kPIPLSignature || ReadLittle32(data + 2) != uint32_t(kPIPLVersion))
        throw HostError("the plug-in property list has an unknown signature or version");
    // The count comes from the file. Each pass checks the bytes that remain, so an oversized count
    // throws instead of reading past the end.
    const uint32_t count = ReadLittle32(data + 6);

    PluginProperties properties;
    size_t offset = kPIPLHeaderBytes;
    for (uint32_t index = 0; index < count; ++index)
    {
        // Every advance of offset is checked against size - offset first, so offset never passes
        // size and this subtraction cannot wrap.
        if (size - offset < kPIPLPropertyHeaderBytes)
            throw HostError("property " + std::to_string(index) + " of the plug-in property list lies beyond its end");
        const uint32_t vendor = ReadLittle32(data + offset);
        const uint32_t key = ReadLittle32(data + offset + 4);
        // The four bytes at offset 8 of each property header are not read.
        const uint32_t length = ReadLittle32(data + offset + 12);
        offset += kPIPLPropertyHeaderBytes;
        // Each property's data is padded to a multiple of 4 bytes, whether or not its length says so.
        const size_t paddedLength = (size_t(length) + 3) / 4 * 4;
        // A last property whose padding bytes are missing is rejected, even when its data itself
        // fits.
        if (length > size - offset || paddedLength > size - offset)
            throw HostError("the data of property " + FourCharText(key) +
                            " lies beyond the end of the plug-in property list");
        const std::vector<uint8_t> value(data + offset, data + offset + length);
        offset += paddedLength;
        // A property from another vendor is skipped only after its data has been stepped over, and
        // its key is not recorded.
        if (vendor != kPIPLVendor)
            continue;

        // The key is recorded before its value is decoded. A duplicate key appears twice in keys,
        // while its field keeps the last value.
        properties.keys.push_back(key);
        if (key == kPIPLKeyKind || key == kPIPLKeyVersion)
        {
            if (value.size() != 4)
                throw HostError("property " + FourCharText(key) + " must hold 4 bytes");
            (key == kPIPLKeyKind ? properties.kind : properties.version) = ReadLittle32(value.data());
        }
        else if (key == kPIPLKeyName)
            properties.name = LengthPrefixedText(value, key);
        else if (key == kPIPLKeyCategory)
            properties.category = LengthPrefixedText(value, key);
        else if (key == kPIPLKeyEntryPoint)
            properties.entryPoint = ZeroTerminatedText(value);
        else if (key == kPIPLKeyModes)
            properties.modeFlags = value;
        else if (key == kPIPLKeyEnabling)
            properties.enablingExpression = ZeroTerminatedText(value);
        else if (key == kPIPLKeyFilterCases)
            properties.filterCases = value;
    }
    return properties;
}

std::set<int16_t> ParseEnablingModes(const std::string& expression)
{
    // Modes 1 to 6 carry the same numbers that ModeFlag maps.
    static const std::map<std::string, int16_t> modeNames = {
        {"GrayScaleMode", 1}, {"IndexedMode", 2}, {"RGBMode", 3},    {"CMYKMode", 4},
        {"HSLMode", 5},       {"HSBMode", 6},     {"LabMode", 9},    {"Gray16Mode", 10},
        {"RGB48Mode", 11},    {"Lab48Mode", 12},  {"CMYK64Mode", 13}};
    const std::string text = Trimmed(expression);
    const std::string opening = "in";
    const size_t open = text.find('(');
    // Needs "in" at the start, only blanks between it and the first '(', and ')' as the last
    // character. An empty expression fails the "in" test before text.back() is read.
    if (text.compare(0, opening.size(), opening) != 0 || open == std::string::npos ||
        Trimmed(text.substr(opening.size(), open - opening.size())).size() != 0 || text.back() != ')')
        throw HostError("the host understands only enabling expressions of the form "
                        "\"in (PSHOP_ImageMode, ...)\", not \"" +
                        expression + "\"");

    std::vector<std::string> terms;
    // Everything strictly between the first '(' and the final ')'.
    const std::string list = text.substr(open + 1, text.size() - open - 2);
    size_t start = 0;
    // Splits at every comma. An empty term between two commas is kept, and it later fails the name
    // lookup.
    for (size_t comma = list.find(',');; comma = list.find(',', start))
    {
        terms.push_back(Trimmed(list.substr(start, comma == std::string::npos ? std::string::npos : comma - start)));
        if (comma == std::string::npos)
            break;
        start = comma + 1;
    }
    // terms is never empty, because the loop pushes a term before it can break.
    if (terms.front() != "PSHOP_ImageMode")
        throw HostError("the enabling expression does not test PSHOP_ImageMode: \"" + expression + "\"");
    std::set<int16_t> modes;
    // Duplicate names collapse in the set. An expression naming only PSHOP_ImageMode yields an
    // empty set, which enables no mode.
    for (size_t i = 1; i < terms.size(); ++i)
    {
        const auto found = modeNames.find(terms[i]);
        if (found == modeNames.end())
            throw HostError("unknown image mode \"" + terms[i] + "\" in the enabling expression");
        modes.insert(found->second);
    }
    return modes;
}
