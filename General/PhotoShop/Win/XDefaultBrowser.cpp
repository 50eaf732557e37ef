/*
 * Opens an address in the program registered for the http protocol: the registered open command is
 * read from the registry and cut down to its program path. The shell then starts that program with
 * the address as its parameters.
 */
#include "XDefaultBrowser.h"

#include <windows.h>

#include <shellapi.h>

#include "XRegistryText.h"

std::string BrowserProgramFromCommand(const std::string& command)
{
    const std::string::size_type openingQuote = command.find('"');
    if (openingQuote != std::string::npos)
    {
        const std::string::size_type closingQuote = command.find('"', openingQuote + 1);
        if (closingQuote == std::string::npos)
            return command;
        return command.substr(openingQuote + 1, closingQuote - openingQuote - 1);
    }
    const std::string::size_type lastBackslash = command.rfind('\\');
    if (lastBackslash != std::string::npos && lastBackslash > 0)
    {
        // Example: C:\Program Files\Web\web.exe -url gives C:\Program Files\Web\web.exe, because
        // only blanks after the last backslash are searched.
        const std::string::size_type blank = command.find(' ', lastBackslash);
        if (blank != std::string::npos)
            return command.substr(0, blank);
    }
    return command;
}

bool OpenURLInDefaultBrowser(const std::string& url)
{
    std::string command;
    ReadRegistryText(HKEY_CLASSES_ROOT, "http\\shell\\open\\command", "", command);
    const std::string program = BrowserProgramFromCommand(command);
    const HINSTANCE started = ShellExecuteA(0, 0, program.c_str(), url.c_str(), 0, SW_SHOWNORMAL);
    // ShellExecute reports success with a value above 32; values of 32 and below are error codes.
    return reinterpret_cast<INT_PTR>(started) > 32;
}
