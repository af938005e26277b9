#pragma once
// Natural logarithm for the search's confidence bounds, from tables for the counts a search
// reaches: exact below 1000, interpolated between multiples of ten up to 9999.

// getlog(n) for n >= 1; 0 for n <= 0.
double getlog(int n);
