#include "XMLElementNesting.h"

#include <cctype>
#include <cstring>

// Each step below mirrors one routine of TinyXML's parser (legacy encoding). A step gives
// the position after what it read, or 0 where the parser stops with an error; the scan
// stops there too, since nothing the parser never reads can nest.
namespace
{
bool IsSpace(char c)
{
    return std::isspace(static_cast<unsigned char>(c)) || c == '\n' || c == '\r';
}

const char* SkipSpace(const char* p)
{
    while (*p && IsSpace(*p))
        ++p;
    return p;
}

bool StartsWith(const char* p, const char* prefix)
{
    return std::strncmp(p, prefix, std::strlen(prefix)) == 0;
}

bool StartsWithIgnoringCase(const char* p, const char* prefix)
{
    for (; *prefix; ++p, ++prefix)
        if (std::tolower(static_cast<unsigned char>(*p)) != std::tolower(static_cast<unsigned char>(*prefix)))
            return false;
    return true;
}

// The parser counts every byte from 127 up as a letter.
bool IsNameStart(char c)
{
    const unsigned char byte = static_cast<unsigned char>(c);
    return byte >= 127 || std::isalpha(byte) || c == '_';
}

bool IsNameCharacter(char c)
{
    const unsigned char byte = static_cast<unsigned char>(c);
    return byte >= 127 || std::isalnum(byte) || c == '_' || c == '-' || c == '.' || c == ':';
}

// Past a marker, or at the end of the text when there is none (comments, CDATA sections
// and "<!" nodes that are not closed run to the end).
const char* SkipPast(const char* p, const char* marker)
{
    const char* found = std::strstr(p, marker);
    return found ? found + std::strlen(marker) : p + std::strlen(p);
}

const char* SkipName(const char* p)
{
    if (!IsNameStart(*p))
        return 0;
    while (IsNameCharacter(*p))
        ++p;
    return p;
}

// One character of a text or a quoted value. A numeric reference, "&#digits;" or
// "&#x...;", is taken up to the first ';' after it when the characters just before that
// ';' (back to the '#', or to the nearest 'x') are digits; whatever lies between, quotes
// and "<" included, is passed over. Any other reference is malformed: the parse stops.
const char* SkipCharacter(const char* p)
{
    if (p[0] != '&' || p[1] != '#' || p[2] == 0)
        return p + 1;
    const bool hexadecimal = p[2] == 'x';
    if (hexadecimal && p[3] == 0)
        return 0;
    const char* semicolon = std::strchr(p + (hexadecimal ? 3 : 2), ';');
    if (semicolon == 0)
        return 0;
    for (const char* q = semicolon - 1; *q != (hexadecimal ? 'x' : '#'); --q)
        if (!(hexadecimal ? std::isxdigit(static_cast<unsigned char>(*q))
                          : std::isdigit(static_cast<unsigned char>(*q))))
            return 0;
    return semicolon + 1;
}

// The characters up to `end`, and `end` itself. The parser gives up when nothing follows.
const char* SkipTextThrough(const char* p, const char* end)
{
    while (*p && !StartsWith(p, end))
        if ((p = SkipCharacter(p)) == 0)
            return 0;
    if (*p == 0)
        return 0;
    p += std::strlen(end);
    return *p ? p : 0;
}

// name = "value", name = 'value' or name = value.
const char* SkipAttribute(const char* p)
{
    p = SkipName(SkipSpace(p));
    if (p == 0)
        return 0;
    p = SkipSpace(p);
    if (*p != '=')
        return 0;
    p = SkipSpace(p + 1);
    if (*p == '"')
        return SkipTextThrough(p + 1, "\"");
    if (*p == '\'')
        return SkipTextThrough(p + 1, "'");
    for (; *p && !IsSpace(*p) && *p != '/' && *p != '>'; ++p)
        if (*p == '"' || *p == '\'')
            return 0;
    return *p ? p : 0;
}

// "<?xml" and what follows up to its '>': the version, encoding and standalone values
// are read as attributes, any other word is passed over.
const char* SkipDeclaration(const char* p)
{
    p += std::strlen("<?xml");
    while (*p)
    {
        if (*p == '>')
            return p + 1;
        p = SkipSpace(p);
        if (*p == 0)
            return 0;
        if (StartsWithIgnoringCase(p, "version") || StartsWithIgnoringCase(p, "encoding") ||
            StartsWithIgnoringCase(p, "standalone"))
        {
            if ((p = SkipAttribute(p)) == 0)
                return 0;
        }
        else
        {
            while (*p && *p != '>' && !IsSpace(*p))
                ++p;
        }
    }
    return 0;
}

// An element's start tag; `opens` tells whether content follows (">") or not ("/>").
const char* SkipStartTag(const char* p, bool& opens)
{
    if ((p = SkipName(p + 1)) == 0)
        return 0;
    for (;;)
    {
        p = SkipSpace(p);
        if (*p == 0)
            return 0;
        if (*p == '/')
        {
            opens = false;
            return p[1] == '>' ? p + 2 : 0;
        }
        if (*p == '>')
        {
            opens = true;
            return p + 1;
        }
        if ((p = SkipAttribute(p)) == 0)
            return 0;
    }
}

// "</name>", blanks allowed before the '>'.
const char* SkipEndTag(const char* p)
{
    if ((p = SkipName(p + 2)) == 0)
        return 0;
    p = SkipSpace(p);
    return *p == '>' ? p + 1 : 0;
}

// A node that is not an element, at p ('<'), as the parser tells the kinds apart.
const char* SkipOtherNode(const char* p)
{
    if (StartsWithIgnoringCase(p, "<?xml"))
        return SkipDeclaration(p);
    if (StartsWith(p, "<!--"))
        return SkipPast(p + 4, "-->");
    if (StartsWith(p, "<![CDATA["))
        return SkipPast(p + 9, "]]>");
    return SkipPast(p + 1, ">");
}

bool IsElementStart(const char* p)
{
    return !StartsWithIgnoringCase(p, "<?xml") && !StartsWith(p, "<!") && IsNameStart(p[1]);
}
}

bool XMLNestsDeeperThan(const char* text, std::size_t deepest)
{
    std::size_t depth = 0;
    const char* p = SkipSpace(text);
    while (p != 0 && *p)
    {
        if (*p != '<')
        {
            // Text is content of an element; at the top of the document the parser stops.
            if (depth == 0)
                return false;
            p = SkipTextThrough(p, "<");
            if (p != 0)
                --p;
        }
        else if (depth > 0 && StartsWith(p, "</"))
        {
            p = SkipEndTag(p);
            --depth;
        }
        else if (IsElementStart(p))
        {
            bool opens = false;
            p = SkipStartTag(p, opens);
            if (p != 0 && opens && ++depth > deepest)
                return true;
        }
        else
        {
            p = SkipOtherNode(p);
        }
        if (p != 0)
            p = SkipSpace(p);
    }
    return false;
}
