// Sorting of a plain array of doubles.
#pragma once

// Sorts count doubles ascending in place by insertion; equal values keep their order. A count
// below 2 (or a null array) leaves it as it is.
void SortDoubleArray(double* values, int count);
