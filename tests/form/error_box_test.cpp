// SPDX-FileCopyrightText: 2026 The Veskora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "form/error_box.h"

#include <gtest/gtest.h>

#include "platform/gbk.h"

// A stop is added only when the last byte sorts after '.', as 'd', 'e' and a GBK trail byte do.
// Text ending in ')', a quote or '.', and empty text, stay unchanged.
TEST(ErrorBoxTest, FullStopAfterALastByteThatSortsAfterIt) {
  EXPECT_EQ(ErrorBoxMessage("File not found"), "File not found.");
  EXPECT_EQ(ErrorBoxMessage("'x' is not a valid integer value"), "'x' is not a valid integer value.");
  EXPECT_EQ(ErrorBoxMessage("Ends with a stop."), "Ends with a stop.");
  EXPECT_EQ(ErrorBoxMessage("List index out of bounds (3)"), "List index out of bounds (3)");
  EXPECT_EQ(ErrorBoxMessage("''"), "''");
  EXPECT_EQ(ErrorBoxMessage(""), "");
  EXPECT_EQ(ErrorBoxMessage(Gbk("说明")), Gbk("说明."));  // a GBK trail byte sorts after "."
}
