// The panel's layout rule at the full size and at a client height of 542.
#include "shell/panel.h"
#include "tests/shell/shell_fixture.h"

namespace {

TEST(PanelLayoutTest, FullSizeAtSixPixelsPerUnit) {
  PanelLayout p = ComputePanelLayout(1008, 642);
  EXPECT_EQ(p.u, 6);
  EXPECT_EQ(p.yA, 155);  // alphabet combo at yA + 3u = 173
  EXPECT_EQ(p.yB, 522);
  EXPECT_EQ(p.xF, 520);  // Save at xF + 2u = 532, yB + 4u = 546, d = 21 high
  EXPECT_EQ(p.d, 21);
  EXPECT_EQ(p.xC, 856);  // first swatch at xC + 2u = 868, yB + 3u = 540, q = 16
  EXPECT_EQ(p.q, 16);
  EXPECT_EQ(p.tabWidth, 60);
  EXPECT_EQ(ComputePanelLayout(1008, 2000).u, 6);  // capped
}

TEST(PanelLayoutTest, SmallerClientAreas) {
  PanelLayout p = ComputePanelLayout(1008, 542);
  EXPECT_EQ(p.u, 5);
  EXPECT_EQ(p.yL, 323);
  EXPECT_EQ(p.d, 17);
  // Tab widths: the room right of the column shared by whole tabs of at least 60 pixels,
  // at most 110, and 60 when not even one tab fits.
  struct Case {
    int right, bottom, width;
  };
  const Case cases[] = {{1008, 642, 60}, {1400, 642, 62}, {600, 642, 64}, {3000, 642, 60},
                        {450, 642, 106}, {463, 642, 110}, {300, 642, 60},  {500, 100, 62}};
  for (const Case& c : cases) EXPECT_EQ(ComputePanelLayout(c.right, c.bottom).tabWidth, c.width) << c.right;
}

}  // namespace
