/*
 * Wraps one dialog control: Attach finds the control's window and its rectangle in dialog client
 * coordinates and keeps both. The list and slider subclasses then reach the control through
 * GetWindow, which asserts until Attach has run.
 */
#include "XDialogItem.h"

#include "XAssert.h"
#include "XDialogControl.h"

XMathRect XDialogItemRectInDialog(HWND dialog, int controlId)
{
    // The screen position of the client origin; subtracting it turns screen coordinates into
    // client ones, e.g. screen x 350 with the origin at 300 gives x 50.
    POINT origin = {0, 0};
    ClientToScreen(dialog, &origin);
    RECT onScreen;
    GetWindowRect(GetDlgItem(dialog, controlId), &onScreen);
    const XMathRect inDialog = {onScreen.left - origin.x, onScreen.top - origin.y, onScreen.right - origin.x,
                                onScreen.bottom - origin.y};
    return inDialog;
}

XDialogItem::XDialogItem() : dialog(0), control(0), controlId(-1), rectangle()
{
}

void XDialogItem::Attach(HWND newDialog, int newControlId)
{
    dialog = newDialog;
    controlId = newControlId;
    Initialise();
}

void XDialogItem::Initialise()
{
    XASSERT(dialog != 0 && controlId != -1);
    control = GetDlgItem(dialog, controlId);
    rectangle = XDialogItemRectInDialog(dialog, controlId);
}

HWND XDialogItem::GetWindow() const
{
    XASSERT(control != 0);
    return control;
}

int XDialogItem::GetControlId() const
{
    XASSERT(controlId != -1);
    return controlId;
}

const XMathRect& XDialogItem::GetRect() const
{
    return rectangle;
}

void XDialogItem::Hide()
{
    ShowDialogControl(dialog, controlId, false);
}
