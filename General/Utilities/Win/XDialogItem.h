#ifndef XDIALOGITEM_H
#define XDIALOGITEM_H

#include <windows.h>

#include "XMathRect.h"

// The rectangle of a control in its dialog's client coordinates.
XMathRect XDialogItemRectInDialog(HWND dialog, int controlId);

// One control of a dialog, held by value inside the dialog that owns it. It is attached
// while the dialog handles WM_INITDIALOG and reads the control's rectangle only then.
class XDialogItem
{
public:
    XDialogItem();

    // Stores the dialog and the control id, then initialises the item.
    void Attach(HWND dialog, int controlId);

    // Finds the control and its rectangle; fails an assertion without dialog or id.
    virtual void Initialise();

    // The control; fails an assertion before the item is initialised.
    HWND GetWindow() const;
    // Fails an assertion while the id is unset.
    int GetControlId() const;
    const XMathRect& GetRect() const;

    void Hide();

private:
    HWND dialog;
    HWND control;
    int controlId;
    XMathRect rectangle;
};

#endif
