// RoundByFirstDecimal: the model's cost rounding, through the utility library's
// converters so that every deliverable rounds alike.
#include "mechanics/cost_rounding.h"

#include "KWZUtilities.h"

double RoundByFirstDecimal(double x) {
    const double sign = x < 0.0 ? -1.0 : 1.0;
    const double magnitude = x < 0.0 ? -x : x;
    const CString text = DoubletoString(magnitude, 1, TRUE, FALSE);
    const int point = text.Find('.');
    if (point < 0) return StringtoFloat(text) * sign;
    const char digit = point + 1 < text.GetLength() ? text[point + 1] : '0';
    CString fraction = "0";
    double addition = 0.0;
    if (digit >= '1' && digit <= '5') {
        fraction = "5";
    } else if (digit >= '6' && digit <= '9') {
        addition = 1.0;
    }
    return (StringtoFloat(text.Left(point) + "." + fraction) + addition) * sign;
}
