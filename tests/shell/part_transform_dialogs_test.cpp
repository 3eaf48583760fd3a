// The panel's "Flip Horiz", "Flip Vert" and "Rotate" boxes in the running program: the dialogs
// answered by script, the lettering laid out again mirrored or turned about the start jump,
// the regenerated stitches with it, and a saved style that brings its transforms back.
#include <algorithm>
#include <cstdlib>
#include <vector>

#include "design/object_list.h"
#include "design/regenerate.h"
#include "lettering/lettering_globals.h"
#include "lettering/style_files.h"
#include "platform/ui_hooks.h"
#include "resources/edit_dialog_ids.h"
#include "resources/resource_ids.h"
#include "shell/panel.h"
#include "shell/shell_globals.h"
#include "shell/style_dialog.h"
#include "tests/shell/program_fixture.h"

namespace {

using Pts = std::vector<std::pair<int, int>>;

class PartTransformDialogsTest : public ProgramTest {
 protected:
  // Every point of the satins of layer 1, sorted.
  static Pts SatinPoints() {
    SetCurrentDesign(gLayerBuffers[0], DESIGN_BUFFER_SIZE);
    Pts out;
    for (uint32_t rec = 0; rec != LIST_END; rec = ListNext(gDesign, gDesignSize, rec))
      if (RecType(gDesign, rec) == OBJ_SATIN)
        for (int i = 0; i < RecPointCount(gDesign, rec); ++i) out.emplace_back(RecPointX(gDesign, rec, i), RecPointY(gDesign, rec, i));
    std::sort(out.begin(), out.end());
    return out;
  }
  static std::pair<int, int> Pivot() { return {RecPointX(gLayerBuffers[0], 0, 0), RecPointY(gLayerBuffers[0], 0, 0)}; }
  // The box of layer 1's regenerated stitches (markers left out).
  static std::vector<int> StitchBox() {
    SetCurrentDesign(gLayerBuffers[0], DESIGN_BUFFER_SIZE);
    RegenerateStitchList();
    std::vector<int> box = {32767, 32767, -32768, -32768};
    for (uint32_t i = 1; i <= gStitchCount; ++i) {
      const StitchPoint p = gStitchList[i];
      if (IsStitchMarker(p.x)) continue;
      box[0] = std::min<int>(box[0], p.x);
      box[1] = std::min<int>(box[1], p.y);
      box[2] = std::max<int>(box[2], p.x);
      box[3] = std::max<int>(box[3], p.y);
    }
    return box;
  }
  // The points moved so that their box starts at (0, 0), sorted: the shape wherever a paint
  // put the pivot.
  static Pts Shape(Pts points) {
    int minX = 1 << 30, minY = 1 << 30;
    for (auto [x, y] : points) {
      minX = std::min(minX, x);
      minY = std::min(minY, y);
    }
    for (auto& [x, y] : points) {
      x -= minX;
      y -= minY;
    }
    std::sort(points.begin(), points.end());
    return points;
  }
  static bool Checked(int id) { return SendMessage(gControls[id], BM_GETCHECK, 0, 0) == BST_CHECKED; }
  static Pts Mirrored(const Pts& points, bool horizontal) {
    Pts out;
    for (auto [x, y] : points) out.emplace_back(horizontal ? -x : x, horizontal ? y : -y);
    return Shape(out);
  }
};

TEST_F(PartTransformDialogsTest, FlippingTheInitialsMirrorsTheirLayoutAndStitchesAndASavedStyleKeepsIt) {
  StartWithInitials();
  const Pts plain = SatinPoints();
  const std::vector<int> plainBox = StitchBox();
  ASSERT_FALSE(plain.empty());

  ScriptDialog("IDD_FLIP_HORIZ", {StepClick(IDC_FLIPH_INITIALS), StepClick(IDC_FLIPH_OK)});
  ClickAndPump(gControls[CTL_FLIP_HORIZ_CHECK]);
  EXPECT_EQ(gPartTransformFlags, 0x0001);
  EXPECT_EQ(gAlertNumber, 1);
  EXPECT_TRUE(Checked(CTL_FLIP_HORIZ_CHECK));
  EXPECT_EQ(Shape(SatinPoints()), Mirrored(plain, true));
  // The stitches: the same box, now on the other side of the pivot.
  const std::vector<int> box = StitchBox();
  EXPECT_NEAR(box[2] - box[0], plainBox[2] - plainBox[0], 12);
  EXPECT_NEAR(box[3] - box[1], plainBox[3] - plainBox[1], 12);

  // Saved as a style: Reset lays the initials out plain, the style mirrored again.
  ScriptDialog("IDD_STYLE_ID", {StepSetText(IDC_STYLE_NAME, "Mirror"), StepClick(IDOK)});
  ScriptMessageBox(IDOK);
  ClickAndPump(gControls[CTL_STYLE_BUTTON]);
  ListStyles(gMainWindow);  // listed as the next start lists it
  FillStyleList();
  ClickAndPump(gControls[CTL_RESET_BUTTON]);
  EXPECT_EQ(gPartTransformFlags, 0);
  EXPECT_FALSE(Checked(CTL_FLIP_HORIZ_CHECK));
  EXPECT_EQ(SatinPoints(), plain);
  PickListEntry(gStyleCombo, 1);
  EXPECT_EQ(gPartTransformFlags, 0x0001);
  EXPECT_EQ(Shape(SatinPoints()), Mirrored(plain, true));

  // Cleared again in the dialog: the box goes off and the layout is plain.
  ScriptDialog("IDD_FLIP_HORIZ", {StepClick(IDC_FLIPH_INITIALS), StepClick(IDC_FLIPH_CANCEL)});
  ClickAndPump(gControls[CTL_FLIP_HORIZ_CHECK]);
  EXPECT_EQ(gAlertNumber, 2);
  EXPECT_EQ(gPartTransformFlags, 0);
  EXPECT_FALSE(Checked(CTL_FLIP_HORIZ_CHECK));
  EXPECT_EQ(SatinPoints(), plain);
  EXPECT_TRUE(HarnessFailures().empty());
}

TEST_F(PartTransformDialogsTest, FlipVertMirrorsTopToBottomWhileTheDialogIsOpen) {
  StartWithInitials();
  const Pts plain = SatinPoints();
  ScriptDialog("IDD_FLIP_VERTICAL", {StepClick(IDC_FLIPV_INITIALS), StepClick(IDC_FLIPV_OK)});
  ClickAndPump(gControls[CTL_FLIP_VERT_CHECK]);
  EXPECT_EQ(gPartTransformFlags, 0x0010);
  EXPECT_TRUE(Checked(CTL_FLIP_VERT_CHECK));
  EXPECT_EQ(Shape(SatinPoints()), Mirrored(plain, false));
}

TEST_F(PartTransformDialogsTest, RotatingTheInitialsTurnsTheirLayoutAndOkWithNoAngleUndoesIt) {
  StartWithInitials();
  const Pts plain = SatinPoints();
  ScriptDialog("IDD_ROTATED", {StepClick(IDC_LEFT_INITIALS), StepSetText(IDC_ROTATE_LEFT_ANGLE, "90"),
                               StepClick(IDC_ROTATE_OK)});
  ClickAndPump(gControls[CTL_ROTATE_CHECK]);
  EXPECT_EQ(gPartTransformFlags, 0x1000);
  EXPECT_EQ(gRotationAngle, 90.0f);
  EXPECT_EQ(gAlertNumber, 1);
  EXPECT_TRUE(Checked(CTL_ROTATE_CHECK));
  // A quarter turn counter-clockwise on the screen: (x, y) becomes (y, -x), within a unit.
  Pts expected;
  for (auto [x, y] : plain) expected.emplace_back(y, -x);
  expected = Shape(expected);
  const Pts turned = Shape(SatinPoints());
  ASSERT_EQ(turned.size(), expected.size());
  int unmatched = 0;
  for (const auto& e : expected)
    unmatched += std::none_of(turned.begin(), turned.end(), [&](const auto& t) {
      return std::abs(t.first - e.first) <= 1 && std::abs(t.second - e.second) <= 1;
    });
  EXPECT_EQ(unmatched, 0);

  // The groups exclude each other: "Names" on the left, then "Motif" on the right.
  ScriptDialog("IDD_ROTATED", {StepClick(IDC_LEFT_NAMES), StepClick(IDC_RIGHT_MOTIF), StepClick(IDC_ROTATE_CANCEL)});
  ClickAndPump(gControls[CTL_ROTATE_CHECK]);
  EXPECT_EQ(gPartTransformFlags, 0x0800);
  EXPECT_EQ(gAlertNumber, 2);

  // OK with both angles 0 removes every rotation and lays the initials out plain.
  ScriptDialog("IDD_ROTATED", {StepClick(IDC_ROTATE_OK)});
  ClickAndPump(gControls[CTL_ROTATE_CHECK]);
  EXPECT_EQ(gPartTransformFlags, 0);
  EXPECT_EQ(gRotationAngle, 0.0f);
  EXPECT_FALSE(Checked(CTL_ROTATE_CHECK));
  EXPECT_EQ(SatinPoints(), plain);
  EXPECT_TRUE(HarnessFailures().empty());
}

}  // namespace
