#include "zones.h"
#include <gtest/gtest.h>
TEST(Zones, Placeholder) { EXPECT_EQ(Places::TzoneText(19800), "5.5"); }
