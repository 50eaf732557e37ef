/*
 * Implements the buffer-level operations on top of the raw virtuals: each locks its buffers,
 * builds views from the locks and hands them to the raw operation. The normalisations forward to
 * the scale factors.
 */
#include "XFourierTransform.h"

namespace XFFT
{
XFourierTransform<2>::~XFourierTransform()
{
}

void XFourierTransform<2>::Forward(SpatialBuffer& spatial, HermitianBuffer& hermitian)
{
    const XFourierTypeBufferLock<XSpatialReal<2>> source(&spatial);
    const XFourierTypeBufferLock<XFrequencyHermitian<2>> destination(&hermitian);
    // Both locks are held across the raw call, which receives views built from them.
    ForwardRealRaw(MakeSpatialView(source), MakeHermitianView(destination));
}

XFourierTransform<2>::HermitianBuffer XFourierTransform<2>::ForwardInPlace(SpatialBuffer& spatial)
{
    const XFourierTypeBufferLock<XSpatialReal<2>> locked(&spatial);
    ForwardRealInPlaceRaw(MakeSpatialView(locked));
    // The raw call's returned view is dropped; the new buffer is made from the spatial buffer's
    // size and memory, so the spectrum is read where the image was.
    return HermitianBuffer(spatial.GetWidth(), spatial.GetHeight(), spatial.GetMemory());
}

void XFourierTransform<2>::Inverse(HermitianBuffer& hermitian, SpatialBuffer& spatial)
{
    const XFourierTypeBufferLock<XFrequencyHermitian<2>> source(&hermitian);
    const XFourierTypeBufferLock<XSpatialReal<2>> destination(&spatial);
    InverseRealRaw(MakeHermitianView(source), MakeSpatialView(destination));
}

XFourierTransform<2>::SpatialBuffer XFourierTransform<2>::InverseInPlace(HermitianBuffer& hermitian)
{
    const XFourierTypeBufferLock<XFrequencyHermitian<2>> locked(&hermitian);
    InverseRealInPlaceRaw(MakeHermitianView(locked));
    return SpatialBuffer(hermitian.GetWidth(), hermitian.GetHeight(), hermitian.GetMemory());
}

float XFourierTransform<2>::ForwardNormalisation(XSpatialReal<2> view) const
{
    return ForwardScaleFactor(view);
}

float XFourierTransform<2>::InverseNormalisation(XSpatialReal<2> view) const
{
    return InverseScaleFactor(view);
}
} // namespace XFFT
