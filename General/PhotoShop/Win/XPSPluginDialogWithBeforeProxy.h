#ifndef XPSPLUGINDIALOGWITHBEFOREPROXY_H
#define XPSPLUGINDIALOGWITHBEFOREPROXY_H

#include <boost/scoped_ptr.hpp>

#include "XPSPluginDialog.h"

class XPSLockedPixelBuffer;

// A filter dialog with an "Original" pane: the unfiltered input over the pane's visible
// region, read from the host and kept while the region and its level stay the same.
class XPSPluginDialogWithBeforeProxy : public XPSPluginDialog
{
public:
    XPSPluginDialogWithBeforeProxy();
    // Deletes the before image before the base part goes.
    ~XPSPluginDialogWithBeforeProxy() override;

    // Gives the pane the unfiltered input over its view, never finer than full resolution
    // (larger zooms enlarge it while drawing).
    void BuildBeforeProxy(XPSProxy& pane);

protected:
    // The panes as the products update them: the original pane gets its before image;
    // the result pane is computed anew by the algorithm's preview over its view at the
    // original pane's level (recompute), or shows the original pane's image meanwhile.
    // `preview` is handed to the algorithm.
    void ShowOriginalAndResult(XPSProxy& original, XPSProxy& result, bool recompute, bool preview);

private:
    boost::scoped_ptr<XPSLockedPixelBuffer> beforeImage;
    // The level the before image was read at: at the image's top-left corner the view's
    // rectangle is the same at every level, so the rectangle alone cannot tell.
    int beforeLevel;
};

#endif
