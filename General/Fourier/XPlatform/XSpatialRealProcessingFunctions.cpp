/*
 * Element-wise arithmetic on real planes. Where each operand matches the written plane, the work
 * is one or two single-precision vector primitives over width x height floats. Otherwise
 * XRasterCombine drives one of the scalar functions below over the written raster in double
 * precision. Checked primitive statuses throw through CheckIntelStatus, and XTemporary supplies
 * scratch memory where an in-place form must keep an operand unchanged.
 */
#include "XSpatialRealProcessingFunctions.h"

#include "PellucinIpp.h"
#include "WIntelException.h"
#include "XAssert.h"
#include "XLockedFourierTypeBuffer.h"
#include "XSweepFunctors.h"
#include "XSweepOperations.h"
#include "XSweepRing.h"

#include <cmath>

namespace
{
typedef XSpatialRealProcessingFunctions::View View;

bool SameSize(const View& a, const View& b)
{
    return a.width == b.width && a.height == b.height;
}

int ElementCount(const View& view)
{
    return view.width * view.height;
}

// out = op(first, second) over out's whole raster, both operands read periodically with their own sizes.
template <class Op>
void CombineOverWholeRaster(View first, View second, View out, Op op)
{
    // The sweep covers out's size, so out decides how many elements are written, whatever the
    // operand sizes.
    XRasterCombine<Op> combine(first, second, out, op);
    SweepWholeRaster(combine, out.width, out.height);
}

double Product(double first, double second)
{
    return first * second;
}

double Quotient(double first, double second)
{
    return first / second;
}

double QuotientOrOne(double first, double second)
{
    // QuotientOrOne(3, 2) is 1.5 and QuotientOrOne(3, 0) is 1.
    return second == 0.0 ? 1.0 : first / second;
}

double ProductWithExp(double first, double second)
{
    return first * std::exp(second);
}

// A locked spatial buffer of a view's size, released when the operation ends or an exception passes.
class XTemporary
{
public:
    // The buffer takes the view's width and height, not its data, so the scratch has the same
    // element count.
    explicit XTemporary(const View& like) : buffer(like.width, like.height) {}
    float* Data() const { return buffer.GetData(); }

private:
    XFFT::XLockedFourierTypeBuffer<XFFT::XSpatialReal<2>> buffer;
};
} // namespace

void XSpatialRealProcessingFunctions::Multiply(View a, View b, View c)
{
    XASSERT(a.data != b.data && a.data != c.data && b.data != c.data);
    // The primitive path needs both operands to match c; a match with only one still takes the
    // sweep.
    if (SameSize(a, c) && SameSize(b, c))
        CheckIntelStatus(ippsMul_32f(a.data, b.data, c.data, ElementCount(c)));
    else
        CombineOverWholeRaster(a, b, c, Product);
}

void XSpatialRealProcessingFunctions::MultiplyInPlace(View a, View b)
{
    if (SameSize(a, b))
        CheckIntelStatus(ippsMul_32f_I(a.data, b.data, ElementCount(b)));
    else
        CombineOverWholeRaster(a, b, b, Product);
}

void XSpatialRealProcessingFunctions::MultiplyByConstant(View a, float constant, View c)
{
    XASSERT(a.data != c.data);
    // Unequal sizes go to ScaleRect with the source, the destination and the factor.
    if (SameSize(a, c))
        CheckIntelStatus(ippsMulC_32f(a.data, constant, c.data, ElementCount(c)));
    else
        ScaleRect(a, c, constant);
}

void XSpatialRealProcessingFunctions::MultiplyByConstantInPlace(float constant, View a)
{
    // The in-place forms with one view have no size test and always run the primitive over all of
    // a's elements.
    CheckIntelStatus(ippsMulC_32f_I(constant, a.data, ElementCount(a)));
}

void XSpatialRealProcessingFunctions::Square(View a, View b)
{
    XASSERT(a.data != b.data);
    if (SameSize(a, b))
        CheckIntelStatus(ippsSqr_32f(a.data, b.data, ElementCount(b)));
    else
        CombineOverWholeRaster(a, a, b, Product);
}

void XSpatialRealProcessingFunctions::SquareInPlace(View a)
{
    CheckIntelStatus(ippsSqr_32f_I(a.data, ElementCount(a)));
}

void XSpatialRealProcessingFunctions::SubtractConstant(View a, float constant)
{
    // The primitive subtracts the constant from every element of a.
    CheckIntelStatus(ippsSubC_32f_I(constant, a.data, ElementCount(a)));
}

void XSpatialRealProcessingFunctions::Divide(View a, View b, View c)
{
    XASSERT(a.data != b.data && a.data != c.data && b.data != c.data);
    if (SameSize(a, c) && SameSize(b, c))
        // The primitive divides its second operand by its first.
        CheckIntelStatus(ippsDiv_32f(b.data, a.data, c.data, ElementCount(c)));
    else
        CombineOverWholeRaster(a, b, c, Quotient);
}

void XSpatialRealProcessingFunctions::DivideInPlace(View a, View b)
{
    XASSERT(a.data != b.data);
    if (SameSize(a, b))
    {
        // The divisor is b itself, so it is copied out before b is overwritten with the quotient.
        const XTemporary divisor(b);
        CheckIntelStatus(ippsCopy_32f(b.data, divisor.Data(), ElementCount(b)));
        CheckIntelStatus(ippsDiv_32f(divisor.Data(), a.data, b.data, ElementCount(b)));
    }
    else
        CombineOverWholeRaster(a, b, b, Quotient);
}

void XSpatialRealProcessingFunctions::DivideOrOne(View a, View b, View c)
{
    XASSERT(a.data != b.data && a.data != c.data && b.data != c.data);
    if (SameSize(a, c) && SameSize(b, c))
    {
        const IppStatus status = ippsDiv_32f(b.data, a.data, c.data, ElementCount(c));
        // The primitive has written every quotient when it reports a zero divisor; only those places are mended.
        if (status == ippStsDivByZero)
        {
            // Only places whose divisor is exactly 0.0 are set to 1, so a = [4, 5] and b = [2, 0]
            // give c = [2, 1].
            for (int i = 0; i < ElementCount(c); ++i)
                if (b.data[i] == 0.0f)
                    c.data[i] = 1.0f;
        }
        else
            CheckIntelStatus(status);
    }
    else
        CombineOverWholeRaster(a, b, c, QuotientOrOne);
}

void XSpatialRealProcessingFunctions::ExpInPlace(View a)
{
    CheckIntelStatus(ippsExp_32f_I(a.data, ElementCount(a)));
}

void XSpatialRealProcessingFunctions::MultiplyByExpInto(View a, View b, View c)
{
    XASSERT(a.data != b.data && a.data != c.data && b.data != c.data);
    if (SameSize(a, c) && SameSize(b, c))
    {
        // c first receives exp(b) and is then multiplied by a in place, which needs c apart from a
        // and b as asserted above.
        CheckIntelStatus(ippsExp_32f(b.data, c.data, ElementCount(c)));
        CheckIntelStatus(ippsMul_32f_I(a.data, c.data, ElementCount(c)));
    }
    else
        CombineOverWholeRaster(a, b, c, ProductWithExp);
}

void XSpatialRealProcessingFunctions::MultiplyByExp(View a, View b)
{
    XASSERT(a.data != b.data);
    if (SameSize(a, b))
    {
        // exp(b) goes to scratch memory so that b is left unchanged while a is multiplied by it.
        const XTemporary exponential(a);
        CheckIntelStatus(ippsExp_32f(b.data, exponential.Data(), ElementCount(a)));
        CheckIntelStatus(ippsMul_32f_I(exponential.Data(), a.data, ElementCount(a)));
    }
    else
        CombineOverWholeRaster(a, b, a, ProductWithExp);
}
