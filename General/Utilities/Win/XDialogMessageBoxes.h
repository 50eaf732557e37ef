#ifndef XDIALOGMESSAGEBOXES_H
#define XDIALOGMESSAGEBOXES_H

#include <string>

// Modal message boxes with an OK button, owned by the active window. They return what
// MessageBoxA returns.
int ShowErrorMessage(const std::string& text, const std::string& caption);
int ShowInformationMessage(const std::string& text, const std::string& caption);

#endif
