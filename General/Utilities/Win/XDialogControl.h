#ifndef XDIALOGCONTROL_H
#define XDIALOGCONTROL_H

#include <windows.h>

// Shows or hides the control `id` of a dialog; returns what ShowWindow returns.
BOOL ShowDialogControl(HWND dialog, int id, bool show);

#endif
