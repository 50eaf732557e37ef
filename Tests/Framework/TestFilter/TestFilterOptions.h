#ifndef TESTFILTEROPTIONS_H
#define TESTFILTEROPTIONS_H

#include <string>

// The test filter takes its behaviour from HKEY_CURRENT_USER\SOFTWARE\Pellucine\TestFilterOptions,
// which the tests write before they call it, and leaves what it observed there:
//   StartFailure   "assertion", "abort", "held-abort", "out-of-memory", "foreign" or
//                  "empty-description": raised by the algorithm's run during Start;
//   DialogFailure  "assertion" or "abort": raised by the dialog procedure at WM_INITDIALOG;
//   HandlerFailure "assertion" or "abort": raised by the dialog whenever it recomputes the
//                  result pane after its initialisation;
//   LivePreview    "yes": the dialog recomputes the result pane during drags and trackbar
//                  movements;
//   VersionSuffix  "yes": the version carries the suffix;
//   PointerAtClose (written by the filter) "hand" or "arrow": the pointer the dialog's
//                  pointer manager decides once the modal run is over;
//   Recomputations (written by the filter) how often the dialog recomputed the result pane
//                  after its initialisation;
//   IntelInitCalls (written by the filter) how often IPP's dispatch initialisation ran.
const char* const kTestFilterOptionsKey = "SOFTWARE\\Pellucine\\TestFilterOptions";

// The option's text; empty when it is not set.
std::string GetTestFilterOption(const std::string& name);
void SetTestFilterOption(const std::string& name, const std::string& value);

#endif
