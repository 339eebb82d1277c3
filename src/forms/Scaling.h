#pragma once
// The scaling of a form to the screen's resolution, kept in the portable part
// (it needs nothing of the system) so that the native tests check it.

// value * numerator / denominator, rounded to the nearest whole number, halves
// away from zero. The scale comes from the form resource: a denominator that
// is not positive, or a result beyond an int, throws Exception(FrameworkTexts::ErrorFormResource).
int ScaleRounded(int value, int numerator, int denominator);
