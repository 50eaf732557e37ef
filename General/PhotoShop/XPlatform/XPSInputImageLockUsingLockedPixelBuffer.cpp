/*
 * Fills a private buffer over a rectangle that reaches past the image. Each axis maps every buffer
 * coordinate to an image coordinate by mirror reflection. The host is asked once, through a direct
 * input lock, for the bounding box of those coordinates. Rows are then copied through the two
 * mappings, in block runs where both layouts are dense. The host lock lives only inside the
 * constructor, so the buffer keeps its pixels after the host's buffer changes.
 */
#include "XPSInputImageLockUsingLockedPixelBuffer.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <vector>

#include "XAssert.h"
#include "XIntegerDivision.h"
#include "XMemoryLock.h"
#include "XPSGetStuffFromFilterRecord.h"
#include "XPSInputImageLockUsingInputImage.h"

namespace
{
// For one axis: the image coordinate each buffer coordinate shows, and the smallest
// range of image coordinates that holds them all.
struct XReflectedAxis
{
    // One entry per buffer coordinate, in order from the buffer's first coordinate.
    std::vector<int> source;
    int first = 0;
    int end = 0;
};

XReflectedAxis ReflectAxis(int bufferFirst, int bufferEnd, int imageFirst, int imageCount)
{
    XReflectedAxis axis;
    // The range starts inverted, past the image's end and at its start, so the first mapped
    // coordinate sets both bounds.
    axis.first = imageFirst + imageCount;
    axis.end = imageFirst;
    for (int p = bufferFirst; p < bufferEnd; ++p)
    {
        const int q = XPSInputImageLockUsingLockedPixelBuffer::ReflectCoordinate(p, imageFirst, imageCount);
        axis.source.push_back(q);
        axis.first = std::min(axis.first, q);
        axis.end = std::max(axis.end, q + 1);
    }
    return axis;
}

// Whether a view keeps the planes of a pixel side by side and its pixels one after another.
template <class T>
bool IsDense(const XRasterAccessor<3, T>& view, int planes)
{
    // step[2] is the distance between planes of a pixel and step[0] the distance between pixels;
    // interleaved 3-plane data has steps 1 and 3.
    return view.step[2] == 1 && view.step[0] == planes;
}

// Row by row. Where both maps are dense, each run of columns that the reflection leaves in order (the
// part of the row inside the image, or a mirrored stretch of one column) is one block copy.
template <class T>
void CopyReflected(const XRasterAccessor<3, T>& source, const XRasterAccessor<3, T>& destination,
                   const XReflectedAxis& columns, const XReflectedAxis& rows)
{
    const int planes = destination.Extent(2);
    const int width = destination.Extent(0);
    // With no planes or no columns there is nothing to copy.
    if (planes <= 0 || width <= 0)
        return;
    const bool dense = IsDense(source, planes) && IsDense(destination, planes);
    for (int y = destination.low[1]; y < destination.high[1]; ++y)
    {
        const int sourceY = rows.source[y - destination.low[1]];
        for (int i = 0; i < width;)
        {
            // A run grows while the source columns rise one by one. For example, with image 0..3
            // and buffer -2..3 the sources are {2, 1, 0, 1, 2, 3}, giving the runs {2}, {1} and
            // {0, 1, 2, 3}.
            int run = 1;
            while (dense && i + run < width && columns.source[i + run] == columns.source[i] + run)
                ++run;
            // Points at plane low[2] of the source pixel; the dense copy reads run * planes
            // samples from there.
            const T* from = &source.At(columns.source[i], sourceY, destination.low[2]);
            T* to = &destination.At(destination.low[0] + i, y, destination.low[2]);
            // In the non-dense case run stays 1, and each plane is moved through each map's own
            // plane step.
            if (dense)
                std::memcpy(to, from, sizeof(T) * std::size_t(run) * planes);
            else
                for (int z = 0; z < planes; ++z)
                    to[z * destination.step[2]] = from[z * source.step[2]];
            i += run;
        }
    }
}

void CopyReflected(const XPSPixelMap& source, const XPSPixelMap& destination, const XReflectedAxis& columns,
                   const XReflectedAxis& rows)
{
    // The destination's image mode picks the sample width. Both maps take their mode from the
    // record's image mode, so they agree.
    if (XPSPixelMap::GetBytesPerChannel(destination.imageMode) == 1)
        CopyReflected(source.GetPlane8(), destination.GetPlane8(), columns, rows);
    else
        CopyReflected(source.GetPlane16(), destination.GetPlane16(), columns, rows);
}
}

int XPSInputImageLockUsingLockedPixelBuffer::ReflectCoordinate(int p, int first, int count)
{
    XASSERT(count >= 1);
    // With one pixel the period would be 0, so every coordinate shows that pixel.
    if (count == 1)
        return first;
    // For count 4 from 0 the period is 6 and q lies in 0..5: p = -1 and p = 5 both give q = 5,
    // shown as 6 - 5 = 1, while p = 4 gives q = 4, shown as 2.
    const int period = 2 * (count - 1);
    const int q = p - first - FloorDivide(p - first, period) * period;
    return q <= count - 1 ? first + q : first + period - q;
}

XPSInputImageLockUsingLockedPixelBuffer::XPSInputImageLockUsingLockedPixelBuffer(const XMathRect& r, int level)
    : buffer(new XPSLockedPixelBuffer(r, XPSGetStuffFromFilterRecord::GetImageMode())), level(level)
{
    const XPSPixelMap destination = buffer->GetPixelMap();
    const XMathRect image = XPSGetStuffFromFilterRecord::GetImageRectAtLevel(level);
    // With no image pixels at the level, or an empty request, there is nothing to reflect from, so
    // the whole buffer is zeroed.
    if (XMathRect::Rules::IsEmpty(image) || XMathRect::Rules::IsEmpty(r))
    {
        XMemoryLock bytes(&buffer->GetMemory());
        std::memset(bytes.GetData(), 0, buffer->GetMemory().Size());
        return;
    }
    const XReflectedAxis columns = ReflectAxis(r.x0, r.x1, image.x0, image.x1 - image.x0);
    const XReflectedAxis rows = ReflectAxis(r.y0, r.y1, image.y0, image.y1 - image.y0);
    // The bounding box of every source pixel, which lies inside the image at the level as the
    // direct input lock requires, so one request serves the whole copy.
    const XMathRect sources = {columns.first, rows.first, columns.end, rows.end};
    // The host lock ends with the constructor, so the copy must be made here while the host's
    // buffer is valid.
    XPSInputImageLockUsingInputImage host(sources, level);
    CopyReflected(host.GetPixelMap(), destination, columns, rows);
}

XPSPixelMap XPSInputImageLockUsingLockedPixelBuffer::GetPixelMap() const
{
    return buffer->GetPixelMap();
}

int XPSInputImageLockUsingLockedPixelBuffer::GetLevel() const
{
    return level;
}
