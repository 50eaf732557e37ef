/*
 * Configures a trackbar through its messages, then reads and moves its thumb; Setup must run
 * first, since every call reaches the control through GetWindow.
 */
#include "XDialogSlider.h"

#include <commctrl.h>

XDialogSlider::XDialogSlider() : buddyOnLeftOrAbove(false)
{
}

void XDialogSlider::Setup(HWND dialog, int controlId, int minimum, int maximum, int ticFrequency, int pageSize,
                          HWND buddy, bool onLeftOrAbove)
{
    Attach(dialog, controlId);
    buddyOnLeftOrAbove = onLeftOrAbove;
    const HWND trackbar = GetWindow();
    // TRUE redraws at once; MAKELONG packs the two ends into the 16-bit halves of one value.
    SendMessageA(trackbar, TBM_SETRANGE, TRUE, MAKELONG(minimum, maximum));
    SendMessageA(trackbar, TBM_SETTICFREQ, ticFrequency, 0);
    SendMessageA(trackbar, TBM_SETPAGESIZE, 0, pageSize);
    if (buddy)
        SendMessageA(trackbar, TBM_SETBUDDY, buddyOnLeftOrAbove ? TRUE : FALSE, reinterpret_cast<LPARAM>(buddy));
}

int XDialogSlider::GetPosition() const
{
    return static_cast<int>(SendMessageA(GetWindow(), TBM_GETPOS, 0, 0));
}

void XDialogSlider::SetPosition(int position)
{
    // TRUE redraws the trackbar at the new position.
    SendMessageA(GetWindow(), TBM_SETPOS, TRUE, position);
}

int XDialogSlider::GetRangeSize() const
{
    const HWND trackbar = GetWindow();
    // A range from 0 to 100 gives 100.
    return static_cast<int>(SendMessageA(trackbar, TBM_GETRANGEMAX, 0, 0) -
                            SendMessageA(trackbar, TBM_GETRANGEMIN, 0, 0));
}
