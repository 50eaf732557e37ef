// Stands in for a web browser in the bug-report tests: registered as the http open
// command, it writes the command line it was started with to "recorded-url.txt" beside
// itself and ends.
#include <cstdio>
#include <string>

#include <windows.h>

int main()
{
    char path[MAX_PATH] = {0};
    GetModuleFileNameA(0, path, MAX_PATH);
    std::string record(path);
    record = record.substr(0, record.find_last_of('\\') + 1) + "recorded-url.txt";
    const std::string partial = record + ".part";
    FILE* const file = std::fopen(partial.c_str(), "wb");
    if (!file)
        return 1;
    std::fputs(GetCommandLineA(), file);
    std::fclose(file);
    // Renamed when complete, so a test never reads half a line.
    return MoveFileA(partial.c_str(), record.c_str()) ? 0 : 1;
}
