#ifndef XPIXELSIZEANDFSTOPFROMEXIF_H
#define XPIXELSIZEANDFSTOPFROMEXIF_H

#include <string>

#include <boost/shared_ptr.hpp>

#include "XEXIFValues.h"
#include "XValueHolder.h"

// A document's EXIF optics as the rest of the filters see them: the f-number and the
// pixel size (metres) in value holders that may hold no value, and the camera's make
// and model (each possibly empty).
class XPixelSizeAndFStopFromEXIF
{
public:
    explicit XPixelSizeAndFStopFromEXIF(const boost::shared_ptr<XEXIFValues>& values);
    XPixelSizeAndFStopFromEXIF(const boost::shared_ptr<float>& fNumber, const boost::shared_ptr<float>& pixelSize,
                               const boost::shared_ptr<std::string>& make = boost::shared_ptr<std::string>(),
                               const boost::shared_ptr<std::string>& model = boost::shared_ptr<std::string>());

    boost::shared_ptr<XValueHolder<float>> GetFStopHolder() const;
    boost::shared_ptr<XValueHolder<float>> GetPixelSizeHolder() const;
    boost::shared_ptr<std::string> GetMake() const;
    boost::shared_ptr<std::string> GetModel() const;

private:
    boost::shared_ptr<XValueHolder<float>> fStop;
    boost::shared_ptr<XValueHolder<float>> pixelSize;
    boost::shared_ptr<std::string> make;
    boost::shared_ptr<std::string> model;
};

// Empty when the values hold no f-number, else the optics made from them.
boost::shared_ptr<XPixelSizeAndFStopFromEXIF> MakePixelSizeAndFStopFromEXIF(
    const boost::shared_ptr<XEXIFValues>& values);

// Whether the f-stop (pixel-size) holder gives a value.
bool EXIFHasFNumber(const XPixelSizeAndFStopFromEXIF& optics);
bool EXIFHasPixelSize(const XPixelSizeAndFStopFromEXIF& optics);

#endif
