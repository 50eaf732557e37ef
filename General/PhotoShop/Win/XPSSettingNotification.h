#ifndef XPSSETTINGNOTIFICATION_H
#define XPSSETTINGNOTIFICATION_H

#include <windows.h>

// What the settings tell a filter dialog beyond a trackbar's new position: a trackbar's movement
// ended, whether the mouse let go of it (NM_RELEASEDCAPTURE) or a keyboard move of it ended (its
// TB_ENDTRACK while the mouse does not hold it), or an arrow of an up-down control was clicked
// (UDN_DELTAPOS), which moves its trackbar by minus the reported change: up means right.
struct XPSSettingNotification
{
    enum Kind
    {
        kOther,
        kTrackbarMoveEnded,
        kArrowClicked
    };

    Kind kind;
    int controlId;
    // Of an arrow click: the steps its trackbar moves.
    int steps;
};

XPSSettingNotification ReadSettingNotification(const NMHDR& header);
// The end of a keyboard move of the trackbar.
XPSSettingNotification KeyboardMoveEnded(HWND trackbar);

#endif
