/*
 * Shows modal OK message boxes with an error or information icon, owned by the window that is
 * active when called.
 */
#include "XDialogMessageBoxes.h"

#include <windows.h>

namespace
{
int ShowMessage(const std::string& text, const std::string& caption, UINT icon)
{
    return MessageBoxA(GetActiveWindow(), text.c_str(), caption.c_str(), MB_OK | icon);
}
}

int ShowErrorMessage(const std::string& text, const std::string& caption)
{
    return ShowMessage(text, caption, MB_ICONERROR);
}

int ShowInformationMessage(const std::string& text, const std::string& caption)
{
    return ShowMessage(text, caption, MB_ICONINFORMATION);
}
