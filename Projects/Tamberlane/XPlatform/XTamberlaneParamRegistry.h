#ifndef XTAMBERLANEPARAMREGISTRY_H
#define XTAMBERLANEPARAMREGISTRY_H

#include <boost/shared_ptr.hpp>

#include "XSelfDescriber.h"

class XDataHolder;

// The noise-reduction settings, saved between runs under key 0 (luminance noise,
// float) and key 1 (colour noise, float). The colour noise is kept for grey
// images too, where it has no effect. Strengths read from a description are kept
// where the dialog's trackbars can set them, 0 ... 0.2 and 0 ... 1 (KeptInRange.h;
// not a number: 0, the default).
class XTamberlaneParamRegistry : public XSelfDescriber
{
public:
    // Both strengths 0.
    XTamberlaneParamRegistry();
    XTamberlaneParamRegistry(float luminanceNoise, float colourNoise);
    // Keys 0 and 1, kept in range; a missing key or another type raises XDataHolderException.
    explicit XTamberlaneParamRegistry(const XDataHolder& holder);

    boost::shared_ptr<XDataHolder> Describe() const override;
    boost::shared_ptr<XSelfDescriber> Clone() const override;
    boost::shared_ptr<XSelfDescriber> CreateFromDescription(const XDataHolder& holder) const override;

    float GetLuminanceNoise() const;
    float GetColourNoise() const;
    // The dialog edits its clone through these.
    void SetLuminanceNoise(float strength);
    void SetColourNoise(float strength);

private:
    float luminanceNoise;
    float colourNoise;
};

#endif
