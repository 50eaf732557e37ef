#ifndef XPSDIALOGREFRESH_H
#define XPSDIALOGREFRESH_H

class XPSPluginDialog;

// The two ways a product dialog brings its panes up to date after a setting changed.

// An arrow click, a camera choice: the result pane is computed anew, redrawn and painted at once.
void RecomputeAndShow(XPSPluginDialog& dialog);
// A trackbar movement, dragging included: without a live preview the panes are only redrawn (the
// result is computed when the trackbar lets go of the mouse); then painted at once.
void ShowTrackbarMovement(XPSPluginDialog& dialog);

#endif
