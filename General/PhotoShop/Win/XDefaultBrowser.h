#ifndef XDEFAULTBROWSER_H
#define XDEFAULTBROWSER_H

#include <string>

// Starts the program registered for the http protocol with the address as its
// parameters; false when it cannot be started.
bool OpenURLInDefaultBrowser(const std::string& url);

// The program of a registered open command: with quotation marks, the text inside the
// first quoted part; otherwise, when a blank follows the last backslash, the text
// before that blank (blanks in folder names stay, the arguments go); else the command.
std::string BrowserProgramFromCommand(const std::string& command);

#endif
