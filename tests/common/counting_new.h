#pragma once
// A program that links counting_new.cpp counts every allocation made through operator new.

// How many allocations the program has made so far.
long allocationsSoFar();
