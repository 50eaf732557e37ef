#ifndef TESTFILTEROPTIONS_H
#define TESTFILTEROPTIONS_H

#include <string>

// The test filter takes its behaviour from HKEY_CURRENT_USER\SOFTWARE\Pellucine\TestFilterOptions,
// which the tests write before they call it, and leaves what it observed there:
//   StartFailure   "assertion", "abort", "held-abort", "out-of-memory", "foreign" or
//                  "empty-description": raised by the algorithm's run during Start;
//   DialogFailure  "assertion" or "abort": raised by the dialog procedure at WM_INITDIALOG;
//   VersionSuffix  "yes": the version carries the suffix;
//   IntelInitCalls (written by the filter) how often IPP's dispatch initialisation ran.
const char* const kTestFilterOptionsKey = "SOFTWARE\\Pellucine\\TestFilterOptions";

// The option's text; empty when it is not set.
std::string GetTestFilterOption(const std::string& name);
void SetTestFilterOption(const std::string& name, const std::string& value);

#endif
