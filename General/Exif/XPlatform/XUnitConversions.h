#ifndef XUNITCONVERSIONS_H
#define XUNITCONVERSIONS_H

// Lengths in metres per unit, for the unit codes 1 inch, 2 foot, 3 yard, 4 mile,
// 5 nanometre, 6 micrometre, 7 millimetre, 8 centimetre, 9 metre, 10 kilometre.
namespace XUnitConversions
{
enum
{
    kInch = 1,
    kFoot = 2,
    kYard = 3,
    kMile = 4,
    kNanometre = 5,
    kMicrometre = 6,
    kMillimetre = 7,
    kCentimetre = 8,
    kMetre = 9,
    kKilometre = 10
};

// The stored single-precision factor of the unit; a code outside 1..10 fails an
// assertion.
float MetresPerUnit(int code);
}

#endif
