#include "XDialog.h"

XDialog::XDialog() : window(0)
{
}

XDialog::~XDialog()
{
}

void XDialog::Invalidate(const XMathRect& rectangle, bool erase)
{
    const RECT area = {rectangle.x0, rectangle.y0, rectangle.x1, rectangle.y1};
    InvalidateRect(window, &area, erase ? TRUE : FALSE);
}

void XDialog::EnableItem(int id)
{
    EnableWindow(GetDlgItem(window, id), TRUE);
}

void XDialog::DisableItem(int id)
{
    EnableWindow(GetDlgItem(window, id), FALSE);
}

void XDialog::SetItemText(int id, const std::string& text)
{
    SetDlgItemTextA(window, id, text.c_str());
}

void XDialog::XUpdateWindow()
{
    UpdateWindow(window);
}

void XDialog::EndDialog(int result)
{
    if (window)
        ::EndDialog(window, result != 0 ? TRUE : FALSE);
}

bool XDialog::RunAndRethrow()
{
    // A dialog object may be run again (the About box is kept for the process): a failure
    // held from an earlier run must not be raised a second time.
    exceptionHolder = XExceptionHolder();
    const bool accepted = Run();
    exceptionHolder.RethrowIfHeld();
    return accepted;
}

void XDialog::HoldException(const XException& exception)
{
    exceptionHolder.Hold(exception);
}

HWND XDialog::GetWindow() const
{
    return window;
}

void XDialog::SetWindow(HWND newWindow)
{
    window = newWindow;
}
