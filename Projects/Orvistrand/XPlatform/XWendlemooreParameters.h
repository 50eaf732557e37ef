#ifndef XWENDLEMOOREPARAMETERS_H
#define XWENDLEMOOREPARAMETERS_H

#include <boost/shared_ptr.hpp>

#include "XSelfDescriber.h"

// The shadow-repair settings, saved between runs under keys 0 to 3:
// the radius (float, pixels of the full image) of the illumination that is
// attenuated, the amount (float, 0 ... 1) of the attenuation, a third float that
// is only stored, and a flag (bool in storage, kept as the float 0 or 1) that is
// only stored.
class XWendlemooreParameters : public XSelfDescriber
{
public:
    // The ranges the dialog offers; settings read from storage are kept inside them.
    static const float kMaximumRadius;
    static const float kMaximumAmount;

    XWendlemooreParameters(float radius, float amount, float thirdValue, float flag);

    // {60, 0.3, 0.5, 0}.
    static XWendlemooreParameters Defaults();

    boost::shared_ptr<XDataHolder> Describe() const override;
    boost::shared_ptr<XSelfDescriber> Clone() const override;
    // Reads keys 0 to 3 (a missing key or another type raises XDataHolderException).
    // A radius outside 0 ... kMaximumRadius or an amount outside 0 ... 1 (values
    // the dialog cannot produce, only an edited registry) is moved to the nearest
    // end of its range, and one that is not a number takes its default: a radius
    // above the window's third would leave no tile to write.
    boost::shared_ptr<XSelfDescriber> CreateFromDescription(const XDataHolder& holder) const override;

    virtual boost::shared_ptr<XWendlemooreParameters> CloneTyped() const;
    // The settings for a level (0 or below): the radius times 2^level, the rest unchanged.
    virtual boost::shared_ptr<XWendlemooreParameters> ScaledForLevel(int level) const;

    float GetRadius() const;
    float GetAmount() const;
    // The dialog edits its clone through these; the values are taken as they are.
    void SetRadius(float newRadius);
    void SetAmount(float newAmount);
    float GetThirdValue() const;
    float GetFlag() const;

private:
    float radius;
    float amount;
    float thirdValue;
    float flag;
};

#endif
