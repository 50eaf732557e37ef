#ifndef XNORMALDISTRIBUTION_H
#define XNORMALDISTRIBUTION_H

#include <cmath>

// Gaussian floats of a mean and a standard deviation, made from a source of uniform floats in [0, 1) by
// the Box-Muller method: two uniform values u1, u2 give rho = sqrt(-2 ln(1 - u2)) and the pair
// rho cos(2 pi u1), rho sin(2 pi u1). The first value of a pair is returned at once, the second kept
// for the next call, so the uniform source is read twice for every two values.
class XNormalDistribution
{
public:
    XNormalDistribution(float mean, float sigma)
        : mean(mean), sigma(sigma), angleFraction(0.0f), rho(0.0f), secondKept(false)
    {
    }

    // A new mean and standard deviation; a kept value is dropped.
    void Reset(float newMean, float newSigma)
    {
        mean = newMean;
        sigma = newSigma;
        secondKept = false;
    }

    template <class UniformSource>
    float operator()(UniformSource& uniform)
    {
        const double twoPi = 6.283185307179586;
        if (secondKept)
        {
            secondKept = false;
            return float(double(rho) * std::sin(twoPi * double(angleFraction)) * double(sigma) + double(mean));
        }
        angleFraction = uniform();
        const float radiusFraction = uniform();
        // 1 - u2 lies in (0, 1]: the logarithm stays finite.
        rho = float(std::sqrt(-2.0 * std::log(1.0 - double(radiusFraction))));
        secondKept = true;
        return float(double(rho) * std::cos(twoPi * double(angleFraction)) * double(sigma) + double(mean));
    }

private:
    float mean;
    float sigma;
    float angleFraction;
    float rho;
    bool secondKept;
};

#endif
