#include "RecordedUrl.h"

#include <fstream>
#include <sstream>

#include <windows.h>

#include <tlhelp32.h>

#include "XRegistryText.h"

namespace
{
const char* const kHttpCommandKey = "http\\shell\\open\\command";
const char* const kRecorderProgram = "url-recorder.exe";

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

// Waits for every recorder process there is to end. Opening the browser returns once the recorder's process
// exists, so afterwards the recorder has either ended (its record written) or is still listed here. There is no
// deadline of its own: a recorder that never ends is stopped by the test's time limit.
void WaitForRunningRecorders()
{
    const HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    if (snapshot == INVALID_HANDLE_VALUE)
        return;
    PROCESSENTRY32 entry;
    entry.dwSize = sizeof(entry);
    for (BOOL listed = Process32First(snapshot, &entry); listed; listed = Process32Next(snapshot, &entry))
    {
        if (lstrcmpiA(entry.szExeFile, kRecorderProgram) != 0)
            continue;
        // A recorder that ended since the snapshot cannot be opened, and needs no waiting for.
        const HANDLE recorder = OpenProcess(SYNCHRONIZE, FALSE, entry.th32ProcessID);
        if (recorder == 0)
            continue;
        WaitForSingleObject(recorder, INFINITE);
        CloseHandle(recorder);
    }
    CloseHandle(snapshot);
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
        SetHttpCommand("\"" + TestProgramFolder() + kRecorderProgram + "\" -url \"%1\"");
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

std::string RegisteredUrlRecorder::RecordedArguments() const
{
    WaitForRunningRecorders();
    std::ifstream record(RecordPath().c_str(), std::ios::binary);
    if (!record)
        return "";
    std::ostringstream commandLine;
    commandLine << record.rdbuf();
    return ArgumentsOf(commandLine.str());
}
