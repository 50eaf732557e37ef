#ifndef XBRINDLEMARPARAMETERS_H
#define XBRINDLEMARPARAMETERS_H

#include <boost/shared_ptr.hpp>

#include "XParametersThatCanProvideOTFInformation.h"

// The focus-repair settings, also those of the blur synthesis, saved between runs as floats under keys 0 to 2:
// the amount (key 0; the Deblur or Blur slider: the defocus the OTF is built from, in the base), the edge
// threshold (key 1; focus repair only) and the second amount (key 2; the blur synthesis's noise strength, never
// read by the focus repair). The camera selection of the base is made anew for new parameters and copied
// deeply with them.
class XBrindlemarParameters : public XParametersThatCanProvideOTFInformation
{
public:
    // The end of the blur synthesis's Noise slider: 1/9.
    static const float kLargestSecondAmount;

    // Amount 3.25, threshold 0, second amount 0.0204.
    XBrindlemarParameters();
    XBrindlemarParameters(float amount, float threshold, float secondAmount);

    boost::shared_ptr<XDataHolder> Describe() const override;
    // A copy with a camera selection of its own.
    boost::shared_ptr<XSelfDescriber> Clone() const override;
    // Keys 0 to 2 read with XDataHolder::GetFloat (a missing key or another type fails as it fails), each kept
    // where its slider can set it (KeptInRange.h): the amount within 0.1 ... 40, the threshold within 0 ... 0.75,
    // the second amount within 0 ... kLargestSecondAmount; a value that is not a number takes its default.
    boost::shared_ptr<XSelfDescriber> CreateFromDescription(const XDataHolder& holder) const override;

    // The amount set from the Deblur or Blur slider's fraction t, and the fraction of the current amount, by the
    // logarithmic mapping of base 10 from 0.1 to 40.
    void SliderFractionToLogValue(float fraction);
    float LogValueToSliderFraction() const;

    float GetThreshold() const;
    void SetThreshold(float value);
    float GetSecondAmount() const;
    void SetSecondAmount(float value);

private:
    float threshold;
    float secondAmount;
};

#endif
