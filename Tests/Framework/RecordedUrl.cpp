#include "RecordedUrl.h"

#include <fstream>
#include <sstream>

#include <windows.h>

#include "XRegistryText.h"

namespace
{
const char* const kHttpCommandKey = "http\\shell\\open\\command";

std::string RecordPath()
{
    return TestProgramFolder() + "recorded-url.txt";
}

void SetHttpCommand(const std::string& command)
{
    HKEY key = 0;
    if (RegCreateKeyExA(HKEY_CLASSES_ROOT, kHttpCommandKey, 0, 0, 0, KEY_WRITE, 0, &key, 0) != ERROR_SUCCESS)
        return;
    RegSetValueExA(key, 0, 0, REG_SZ, reinterpret_cast<const BYTE*>(command.c_str()),
                   static_cast<DWORD>(command.size() + 1));
    RegCloseKey(key);
}

void RemoveHttpCommand()
{
    HKEY key = 0;
    if (RegOpenKeyExA(HKEY_CLASSES_ROOT, kHttpCommandKey, 0, KEY_WRITE, &key) != ERROR_SUCCESS)
        return;
    RegDeleteValueA(key, 0);
    RegCloseKey(key);
}

// What follows the program in a command line (quoted or not) and the blank after it.
std::string ArgumentsOf(const std::string& commandLine)
{
    std::string::size_type end;
    if (!commandLine.empty() && commandLine[0] == '"')
        end = commandLine.find('"', 1) + 1;
    else
        end = commandLine.find(' ');
    if (end == std::string::npos || end >= commandLine.size())
        return "";
    return commandLine.substr(commandLine[end] == ' ' ? end + 1 : end);
}
}

std::string TestProgramFolder()
{
    char path[MAX_PATH] = {0};
    GetModuleFileNameA(0, path, MAX_PATH);
    const std::string program(path);
    return program.substr(0, program.find_last_of('\\') + 1);
}

RegisteredUrlRecorder::RegisteredUrlRecorder(Registration registration)
{
    hadCommand = ReadRegistryText(HKEY_CLASSES_ROOT, kHttpCommandKey, "", previousCommand);
    DeleteFileA(RecordPath().c_str());
    if (registration == kRecorder)
        SetHttpCommand("\"" + TestProgramFolder() + "url-recorder.exe\" -url \"%1\"");
    else
        RemoveHttpCommand();
}

RegisteredUrlRecorder::~RegisteredUrlRecorder()
{
    if (hadCommand)
        SetHttpCommand(previousCommand);
    else
        RemoveHttpCommand();
    DeleteFileA(RecordPath().c_str());
}

std::string RegisteredUrlRecorder::WaitForArguments() const
{
    for (int attempt = 0; attempt < 200; ++attempt)
    {
        std::ifstream record(RecordPath().c_str(), std::ios::binary);
        if (record)
        {
            std::ostringstream commandLine;
            commandLine << record.rdbuf();
            return ArgumentsOf(commandLine.str());
        }
        Sleep(50);
    }
    return "";
}
