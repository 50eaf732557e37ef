/*
 * Brings a product dialog's panes up to date after a setting changed, then paints them at once.
 */
#include "XPSDialogRefresh.h"

#include "XPSPluginDialog.h"

void RecomputeAndShow(XPSPluginDialog& dialog)
{
    dialog.UpdateResultProxy(true);
    dialog.RedrawProxies();
    dialog.XUpdateWindow();
}

void ShowTrackbarMovement(XPSPluginDialog& dialog)
{
    if (dialog.IsLivePreview())
        dialog.UpdateResultProxy(true);
    dialog.RedrawProxies();
    dialog.XUpdateWindow();
}
