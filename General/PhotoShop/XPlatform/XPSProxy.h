#ifndef XPSPROXY_H
#define XPSPROXY_H

#include "XMathRect.h"
#include "XMathVector.h"
#include "XPSPixelBuffer.h"

struct XPSPixelMap;

// A point of the image in full-resolution coordinates, and a rectangle of such points.
typedef XMathVector<2, float> XPSImagePoint;
typedef XMathRectInt<2, float> XPSImagePointRange;

// One preview pane of the filter dialog: where it lies in the dialog, the zoom level it
// shows (the image magnified by 2^level), the image point at its middle, the extent of
// the whole image and the small image currently drawn there with the level it was made
// at. It does the geometry of the view and draws its image through the host's display
// callback, scaling by powers of two and painting black where the image does not reach.
// Copies share the held image.
class XPSProxy
{
public:
    static const int kMaximumZoomLevel = 3;

    // All zero, with an empty image.
    XPSProxy();

    // The pane in dialog client coordinates.
    void SetDisplayRect(const XMathRect& rectangle);
    const XMathRect& GetDisplayRect() const;

    // Holds the buffer (sharing its memory), made at the given level.
    void SetImage(const XPSPixelBuffer& buffer, int level);
    XPSPixelBuffer& GetImage();
    int GetImageLevel() const;

    // Stores the whole image's rectangle (level 0) and centres the view on the middle of
    // the host's filter rectangle.
    void SetImageRect(const XMathRect& rectangle);

    // The level at which the whole image fits the pane; never above 0.
    int GetMinimumZoomLevel() const;
    int GetZoomLevel() const;
    // The level limited to the minimum level and kMaximumZoomLevel.
    void SetZoomLevelClamped(int level);

    const XPSImagePoint& GetCentre() const;
    // The centres the view may take at the current level: where the image is larger
    // than the pane the pane never shows beyond the image's edge; where it is smaller
    // the centre is pinned to the image's middle.
    XPSImagePointRange GetCentreRange() const;
    void SetCentreClamped(const XPSImagePoint& point);
    // Moves the view by whole display pixels (the image follows the mouse when they are
    // the mouse's last position minus its new one).
    void MoveViewBy(int dx, int dy);

    // The part of the image at the current level that fills the pane; it reaches beyond
    // the image where the image is smaller than the pane.
    XMathRect GetViewRect() const;
    // The view rectangle at another level; at a coarser level every pixel that the view
    // touches.
    XMathRect RectAtZoom(int level) const;
    // The whole image's rectangle at a level.
    XMathRect ImageRectAtLevel(int level) const;

    // Draws the held image into the paint context (an HDC).
    void Draw(void* paintContext);
    // Draws a pixel map made at the given level: reduced by a strided view, enlarged by
    // replication of its visible part, 16-bit samples brought to 8 bits, black beyond
    // the image.
    void DrawPixelMap(const XPSPixelMap& map, int level, void* paintContext) const;

private:
    int PaneWidth() const;
    int PaneHeight() const;
    // The centre range at the current level in that level's coordinates.
    XPSImagePointRange CentreRangeAtZoom() const;

    XMathRect displayRect;
    int zoomLevel;
    XPSImagePoint centre;
    XMathRect imageRect;
    int imageLevel;
    XPSPixelBuffer image;
};

// Shows the part of an 8-bit pixel map that falls inside the view rectangle, with the
// view's top-left corner at the pane origin, through the host's display callback. A
// map of more than one byte per channel fails an assertion; an empty part shows
// nothing.
void DisplayPixelMap(const XPSPixelMap& map, const XMathRect& view, const XMathVector<2, int>& paneOrigin,
                     void* paintContext);

#endif
