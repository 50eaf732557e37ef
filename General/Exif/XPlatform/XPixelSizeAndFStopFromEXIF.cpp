/*
 * Wraps the f-number and pixel size of an XEXIFValues block in float value holders made by
 * MakeHolder, and keeps the make and model strings beside them. Either constructor builds both
 * holders, even from empty pointers, so the getters never return an empty holder. The factory
 * returns no object when the f-number is missing, but a missing pixel size still gives an object.
 * EXIFHasFNumber and EXIFHasPixelSize ask the holders rather than the raw pointers.
 */
#include "XPixelSizeAndFStopFromEXIF.h"

#include "XAssert.h"
#include "XValueHoldingBox.h"

namespace
{
boost::shared_ptr<XValueHolder<float>> MakeHolder(const boost::shared_ptr<float>& value)
{
    return boost::shared_ptr<XValueHolder<float>>(new XValueHoldingBox<float>(value));
}
}

XPixelSizeAndFStopFromEXIF::XPixelSizeAndFStopFromEXIF(const boost::shared_ptr<XEXIFValues>& values)
{
    // The values must exist; MakePixelSizeAndFStopFromEXIF tests this before it calls here.
    XASSERT(values);
    fStop = MakeHolder(values->fNumber);
    pixelSize = MakeHolder(values->pixelSize);
    make = values->make;
    model = values->model;
}

XPixelSizeAndFStopFromEXIF::XPixelSizeAndFStopFromEXIF(const boost::shared_ptr<float>& fNumber,
                                                       const boost::shared_ptr<float>& newPixelSize,
                                                       const boost::shared_ptr<std::string>& newMake,
                                                       const boost::shared_ptr<std::string>& newModel)
    : fStop(MakeHolder(fNumber)), pixelSize(MakeHolder(newPixelSize)), make(newMake), model(newModel)
{
}

boost::shared_ptr<XValueHolder<float>> XPixelSizeAndFStopFromEXIF::GetFStopHolder() const
{
    return fStop;
}

boost::shared_ptr<XValueHolder<float>> XPixelSizeAndFStopFromEXIF::GetPixelSizeHolder() const
{
    return pixelSize;
}

boost::shared_ptr<std::string> XPixelSizeAndFStopFromEXIF::GetMake() const
{
    return make;
}

boost::shared_ptr<std::string> XPixelSizeAndFStopFromEXIF::GetModel() const
{
    return model;
}

boost::shared_ptr<XPixelSizeAndFStopFromEXIF> MakePixelSizeAndFStopFromEXIF(
    const boost::shared_ptr<XEXIFValues>& values)
{
    // Only the f-number is required: an empty pixelSize still gives an object whose pixel-size
    // holder is built from an empty pointer.
    if (!values || !values->fNumber)
        return boost::shared_ptr<XPixelSizeAndFStopFromEXIF>();
    return boost::shared_ptr<XPixelSizeAndFStopFromEXIF>(new XPixelSizeAndFStopFromEXIF(values));
}

bool EXIFHasFNumber(const XPixelSizeAndFStopFromEXIF& optics)
{
    // The holder is never empty after construction, so it is dereferenced directly; the answer is
    // whatever GetValue returns, converted to bool.
    return static_cast<bool>(optics.GetFStopHolder()->GetValue());
}

bool EXIFHasPixelSize(const XPixelSizeAndFStopFromEXIF& optics)
{
    return static_cast<bool>(optics.GetPixelSizeHolder()->GetValue());
}
