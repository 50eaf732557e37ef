#ifndef XOTFPARAMETERS_H
#define XOTFPARAMETERS_H

// The blur of a lens as the OTF models see it. The plain model is a uniform disc whose diameter in pixels is the
// radius value r (the amount of the user's parameters at the current level); a subclass describes a defocused
// lens physically (XStoksethOTFParameters). Objects are immutable and shared through boost::shared_ptr.
class XOTFParameters
{
public:
    explicit XOTFParameters(float radius);
    virtual ~XOTFParameters();

    // The amount at which the filters' tile sizes were tuned: 40.
    virtual float ScaleFactor() const;
    // The blur's spatial extent in pixels: max(2r, 24); a radius that is not a number gives NaN.
    virtual float BlurExtent() const;
    virtual float Radius() const;
    // The model's own blur measure; for the disc, its diameter in pixels (Radius()).
    virtual float BlurAmount() const;
    virtual bool IsStokseth() const;

    // Whether a filter built for `other` also serves this object: the blur amounts differ by less than 1e-6, both
    // or neither are Stokseth models, and two Stokseth models have the same pixel size (the f-number is not
    // compared: it enters only through the amount).
    bool IsSameAs(const XOTFParameters& other) const;

private:
    float radius;
};

// a.IsSameAs(b).
bool OTFParametersEqual(const XOTFParameters& a, const XOTFParameters& b);

#endif
