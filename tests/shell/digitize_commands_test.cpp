// The area tools and parameter dialogs in the running program: reached from the Digitize
// menu and the tool bar, the stitch parameters set for the next object and a selected object's
// parameters changed, with the view's stitches following.
#include "design/object_list.h"
#include "design/regenerate.h"
#include "resources/resource_ids.h"
#include "shell/command_handler.h"
#include "shell/shell_globals.h"
#include "shell/tool_bar.h"
#include "shell/view_geometry.h"
#include "tests/shell/program_fixture.h"

namespace {

class DigitizeCommandsTest : public ProgramTest {
 public:
  POINT Centre() {
    DesignArea a = GetDesignArea();
    return POINT{a.centreX, a.centreY};
  }
  void ClickView(int dx, int dy) {
    POINT c = Centre();
    InjectClick(gMainWindow, c.x + dx, c.y + dy);
  }
  void RightClickView() {
    POINT c = Centre();
    InjectRightClick(gMainWindow, c.x, c.y);
  }
};

TEST_F(DigitizeCommandsTest, TheStitchParametersFromTheMenuMakeTheNextObject) {
  ASSERT_TRUE(Start(1008, 642));
  gSelectionFirst = gSelectionLast = 0;
  ScriptDialog("IDD_PARAMS", {StepSetText(IDC_PARAMS_FILL_DENSITY, "100"), StepClick(IDOK)});
  ASSERT_TRUE(ChooseMenuItem(gMainWindow, CMD_STITCH_PARAMS));
  Pump();
  EXPECT_EQ(gStitchParams.fillDensity, 100);

  // A fill from the tool bar: three points, then the stitch angle left as it is. The clicks
  // are given once the tool waits for them (its cross cursor is up).
  const int before = NewObjectNumber();
  static DigitizeCommandsTest* self;
  static bool given;
  self = this, given = false;
  SetIdleHook(
      [](void*) {
        if (given || CurrentCursorId() != IDC_CROSS) return;
        given = true;
        self->ClickView(-60, -40);
        self->ClickView(60, -40);
        self->ClickView(0, 50);
        self->RightClickView();
        self->RightClickView();
      },
      nullptr, 500);
  ASSERT_TRUE(ClickToolButton(gMainWindow, ToolButtonCommand(406)));  // the fill button
  Pump();
  SetIdleHook(nullptr, nullptr);
  EXPECT_TRUE(given);
  ASSERT_EQ(NewObjectNumber(), before + 1);
  const uint32_t fill = FindLastObject();
  EXPECT_EQ(RecType(gDesign, fill), OBJ_FILL);
  EXPECT_EQ(RecWord(gDesign, fill, REC_DENSITY), 100);
  EXPECT_EQ(RecPointCount(gDesign, fill), 4);
  EXPECT_TRUE(HarnessFailures().empty());

  // The same fill selected: its own dialog changes it and the stitches follow.
  RegenerateStitchList();
  const uint32_t stitches = gStitchCount;
  gSelectionFirst = gSelectionLast = RecNumber(gDesign, fill);
  ScriptDialog("IDD_FILLPARAMS", {StepSetText(IDC_FILLPARAMS_DENSITY, "40"), StepClick(IDC_FILLPARAMS_OK)});
  ASSERT_TRUE(ChooseMenuItem(gMainWindow, CMD_OBJECT_PARAMS));
  Pump();
  EXPECT_EQ(RecWord(gDesign, fill, REC_DENSITY), 40);
  RegenerateStitchList();
  EXPECT_LT(gStitchCount, stitches);
  EXPECT_TRUE(HarnessFailures().empty());
}

TEST_F(DigitizeCommandsTest, EachObjectTypesDialogOpensFromTheMenuForTheNextObject) {
  ASSERT_TRUE(Start(1008, 642));
  gSelectionFirst = gSelectionLast = 0;
  ScriptDialog("IDD_WALKPARAM", {StepSetText(IDC_WALK_LENGTH, "0.1"), StepClick(IDC_WALK_OK)});
  ASSERT_TRUE(ChooseMenuItem(gMainWindow, CMD_WALK_PARAMS));
  Pump();
  EXPECT_EQ(gStitchParams.walkLength, 100);
  ScriptDialog("IDD_SATINPARAM", {StepSetText(IDC_SATIN_DENSITY, "70"), StepClick(IDC_SATIN_OK)});
  ASSERT_TRUE(ChooseMenuItem(gMainWindow, CMD_SATIN_PARAMS));
  Pump();
  EXPECT_EQ(gStitchParams.satinDensity, 70);
  EXPECT_TRUE(HarnessFailures().empty());
}

}  // namespace
