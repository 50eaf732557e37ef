#ifndef XDIALOGSLIDER_H
#define XDIALOGSLIDER_H

#include "XDialogItem.h"

// A trackbar control of a dialog.
class XDialogSlider : public XDialogItem
{
public:
    XDialogSlider();

    // Attaches the trackbar and sets its range (both ends 16-bit), tic frequency and page
    // size; with a buddy window, sets it on the given side.
    void Setup(HWND dialog, int controlId, int minimum, int maximum, int ticFrequency, int pageSize, HWND buddy,
               bool buddyOnLeftOrAbove);

    int GetPosition() const;
    void SetPosition(int position);
    // Maximum minus minimum of the range.
    int GetRangeSize() const;

private:
    bool buddyOnLeftOrAbove;
};

#endif
