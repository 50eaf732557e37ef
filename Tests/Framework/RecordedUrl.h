#ifndef RECORDEDURL_H
#define RECORDEDURL_H

#include <string>
#include <utility>
#include <vector>

// Registers the url-recorder program (built beside the tests) as the http open command for
// its lifetime, in the form browsers register themselves: "<program>" -url "%1".
// The previous command is restored afterwards.
class RegisteredUrlRecorder
{
public:
    enum Registration
    {
        kRecorder,
        kNoCommand
    };

    explicit RegisteredUrlRecorder(Registration registration = kRecorder);
    ~RegisteredUrlRecorder();

    // The parameters the recorder was started with, once it has ended; empty when it was
    // not started.
    std::string RecordedArguments() const;

private:
    RegisteredUrlRecorder(const RegisteredUrlRecorder&);
    RegisteredUrlRecorder& operator=(const RegisteredUrlRecorder&);

    bool hadCommand;
    std::string previousCommand;
};

// The query of an address split at '&' and '=', each value percent-decoded, in order.
std::vector<std::pair<std::string, std::string>> ParseQuery(const std::string& url);

// The decoded value of one key of the query; "(missing)" when the key is absent.
std::string QueryValue(const std::string& url, const std::string& key);

// The folder of the running test program, ending with a backslash.
std::string TestProgramFolder();

#endif
