#ifndef XSPATIALREALPROCESSINGFUNCTIONS_H
#define XSPATIALREALPROCESSINGFUNCTIONS_H

#include "XSpatialReal.h"

// Element-wise arithmetic over whole real buffers. When every operand has the size of the buffer written, each
// operation is one or two vector primitives over all its floats; otherwise it sweeps the written buffer and reads
// each operand periodically with its own size, so a smaller operand repeats. Operands named distinct must not
// share memory (an assertion, checked before anything is written). Primitive statuses other than success throw
// WIntelException; in particular a zero divisor with equal sizes throws "a divide by zero occurred." after every
// element is written, while the sweep leaves the floating-point result (infinity or NaN) and throws nothing.
class XSpatialRealProcessingFunctions
{
public:
    typedef XFFT::XSpatialReal<2> View;

    static void Multiply(View a, View b, View c);                   // c = a x b; a, b, c distinct
    static void MultiplyInPlace(View a, View b);                    // b = a x b
    static void MultiplyByConstant(View a, float constant, View c); // c = a x constant; a, c distinct
    static void MultiplyByConstantInPlace(float constant, View a);  // a = a x constant
    static void Square(View a, View b);                             // b = a x a; a, b distinct
    static void SquareInPlace(View a);                              // a = a x a
    static void SubtractConstant(View a, float constant);           // a = a - constant
    static void Divide(View a, View b, View c);                     // c = a / b; a, b, c distinct
    static void DivideInPlace(View a, View b);                      // b = a / b; a, b distinct
    // c = a / b where b is not 0, and 1 where it is (both forms; nothing is thrown for a zero divisor): the ratio
    // of an observed image to its model, where a model that is exactly 0 has nothing to correct. a, b, c distinct.
    static void DivideOrOne(View a, View b, View c);
    static void ExpInPlace(View a);                        // a = exp(a)
    static void MultiplyByExpInto(View a, View b, View c); // c = a x exp(b); a, b, c distinct
    static void MultiplyByExp(View a, View b);             // a = a x exp(b); a, b distinct
};

#endif
