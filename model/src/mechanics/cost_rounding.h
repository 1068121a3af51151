// The rounding of the model's cost computations (advantage, super power and skill-record
// costs after their modifiers): up in magnitude to the next half point.
#pragma once

// The magnitude of x is rounded half up to tenths, then raised to the next half
// (1.3 gives 1.5, 1.6 gives 2.0, 2.96 gives 3.0, -1.3 gives -1.5); the sign is kept.
// The result carries a float's precision, as the value is read back as a float.
double RoundByFirstDecimal(double x);
