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

// Decodes "%XX" sequences (the inverse of the report's encoding).
std::string PercentDecode(const std::string& text)
{
    std::string decoded;
    for (std::string::size_type index = 0; index < text.size(); ++index)
    {
        if (text[index] == '%' && index + 2 < text.size())
        {
            decoded += static_cast<char>(std::stoi(text.substr(index + 1, 2), 0, 16));
            index += 2;
        }
        else
        {
            decoded += text[index];
        }
    }
    return decoded;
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

std::vector<std::pair<std::string, std::string>> ParseQuery(const std::string& url)
{
    std::vector<std::pair<std::string, std::string>> fields;
    const std::string::size_type question = url.find('?');
    if (question == std::string::npos)
        return fields;
    std::string::size_type start = question + 1;
    for (;;)
    {
        const std::string::size_type end = url.find('&', start);
        const std::string field = url.substr(start, end == std::string::npos ? std::string::npos : end - start);
        const std::string::size_type equals = field.find('=');
        fields.push_back(std::make_pair(field.substr(0, equals), PercentDecode(field.substr(equals + 1))));
        if (end == std::string::npos)
            return fields;
        start = end + 1;
    }
}

std::string QueryValue(const std::string& url, const std::string& key)
{
    const std::vector<std::pair<std::string, std::string>> fields = ParseQuery(url);
    for (std::size_t index = 0; index < fields.size(); ++index)
        if (fields[index].first == key)
            return fields[index].second;
    return "(missing)";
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
