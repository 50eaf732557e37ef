#ifndef XPSSETTINGNOTIFICATION_H
#define XPSSETTINGNOTIFICATION_H

#include <windows.h>

// What a WM_NOTIFY tells a filter dialog about its settings: a trackbar let go of the mouse
// (NM_RELEASEDCAPTURE), or an arrow of an up-down control was clicked (UDN_DELTAPOS), which moves
// its trackbar by minus the reported change: up means right.
struct XPSSettingNotification
{
    enum Kind
    {
        kOther,
        kTrackbarReleased,
        kArrowClicked
    };

    Kind kind;
    int controlId;
    // Of an arrow click: the steps its trackbar moves.
    int steps;
};

XPSSettingNotification ReadSettingNotification(const NMHDR& header);

#endif
