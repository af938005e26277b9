#include <gtest/gtest.h>

#include "signature.h"

namespace {

// Reference values from an independent FNV-1a 64 over the values' little-endian bytes.
TEST(Signature, IsFnv1aOverLittleEndianInt32s) {
    cli::Signature empty;
    EXPECT_EQ(empty.hex(), "cbf29ce484222325");
    cli::Signature some;
    for (const int v : {1, -1, 147, 900}) some.addInt32(v);
    EXPECT_EQ(some.hex(), "0ee785f215655d62");
}

TEST(Signature, DependsOnOrder) {
    cli::Signature ab;
    ab.addInt32(147);
    ab.addInt32(900);
    cli::Signature ba;
    ba.addInt32(900);
    ba.addInt32(147);
    EXPECT_NE(ab.value(), ba.value());
}

} // namespace
