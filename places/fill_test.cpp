/*
 * Checks that coordinates are rounded, not cut, on either side of zero: 64.13548 must give 64.1355
 * and -21.89541 must give -21.8954.
 */
#include "fill.h"

#include <gtest/gtest.h>

namespace {

TEST(PlaceFill, CoordinatesWithFourDecimals)
{
    const Places::Place reykjavik { "Reykjavik", "Capital Region", "Iceland", "Atlantic/Reykjavik",
                                    64.13548,    -21.89541,        118918 };
    const Places::PlaceFill fill = Places::FillFor(reykjavik, std::nullopt);
    EXPECT_EQ(fill.latitude, "64.1355");
    EXPECT_EQ(fill.longitude, "-21.8954");
}

} // namespace
