/*
 * Shows or hides one dialog control, found by its id.
 */
#include "XDialogControl.h"

BOOL ShowDialogControl(HWND dialog, int id, bool show)
{
    return ShowWindow(GetDlgItem(dialog, id), show ? SW_SHOW : SW_HIDE);
}
