#ifndef XEXIFVALUES_H
#define XEXIFVALUES_H

#include <string>

#include <boost/shared_ptr.hpp>

// The optics that a document's EXIF block gives; each pointer is empty when unknown.
struct XEXIFValues
{
    boost::shared_ptr<float> fNumber;
    // The size of one sensor pixel in metres.
    boost::shared_ptr<float> pixelSize;
    boost::shared_ptr<std::string> make;
    boost::shared_ptr<std::string> model;
};

#endif
