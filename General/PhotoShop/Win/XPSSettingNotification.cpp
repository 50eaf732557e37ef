/*
 * Turns a common-control notification header into a setting notification, keeping the sender's
 * control ID and, for an up-down click, the trackbar steps.
 */
#include "XPSSettingNotification.h"

#include <commctrl.h>

XPSSettingNotification ReadSettingNotification(const NMHDR& header)
{
    const int controlId = int(header.idFrom);
    if (header.code == UINT(NM_RELEASEDCAPTURE))
        return {XPSSettingNotification::kTrackbarMoveEnded, controlId, 0};
    if (header.code == UINT(UDN_DELTAPOS))
        return {XPSSettingNotification::kArrowClicked, controlId, -reinterpret_cast<const NMUPDOWN&>(header).iDelta};
    return {XPSSettingNotification::kOther, controlId, 0};
}

XPSSettingNotification KeyboardMoveEnded(HWND trackbar)
{
    return {XPSSettingNotification::kTrackbarMoveEnded, GetDlgCtrlID(trackbar), 0};
}
