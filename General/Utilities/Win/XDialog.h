#ifndef XDIALOG_H
#define XDIALOG_H

#include <string>

#include <windows.h>

#include "XExceptionHolder.h"
#include "XMathRect.h"

// A modal Windows dialog. A subclass names its dialog resource in Run and handles the
// messages in DialogProc; the exported dialog procedure that Windows calls forwards to
// DialogProc. Nothing may be thrown through the Windows message loop, so the exported
// procedure keeps a failure in the dialog's exception holder, ends the dialog and lets
// RunAndRethrow raise it once the modal loop has returned.
class XDialog
{
public:
    XDialog();
    virtual ~XDialog();

    // Shows the dialog modally; true when it ended with result 1.
    virtual bool Run() = 0;

    // Handles one window message; may throw any XException.
    virtual INT_PTR DialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) = 0;

    // Invalidates the rectangle (dialog client coordinates) of the dialog window.
    virtual void Invalidate(const XMathRect& rectangle, bool erase);

    void EnableItem(int id);
    void DisableItem(int id);
    void SetItemText(int id, const std::string& text);

    // Paints pending invalid areas of the dialog at once.
    void XUpdateWindow();

    // Ends the modal loop with TRUE for a non-zero result, FALSE for 0; does nothing
    // before the dialog window exists.
    void EndDialog(int result);

    // Run, then raise what the dialog procedure caught while the modal loop ran.
    bool RunAndRethrow();

    // Keeps a clone of an exception caught in the dialog procedure.
    void HoldException(const XException& exception);

    // The dialog window; null until the subclass stores it at WM_INITDIALOG.
    HWND GetWindow() const;

protected:
    void SetWindow(HWND newWindow);

private:
    XDialog(const XDialog&);
    XDialog& operator=(const XDialog&);

    HWND window;
    XExceptionHolder exceptionHolder;
};

#endif
