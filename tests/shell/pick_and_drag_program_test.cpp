// Pick and drag in the running program: with "Click+Drag" on, a press in the design view and
// a drag of 30 pixels move the first name line, the second name line or the focused initial,
// and the next layout reproduces the move from the nudges.
#include <vector>

#include "design/object_list.h"
#include "lettering/lettering_blocks.h"
#include "lettering/lettering_globals.h"
#include "shell/panel.h"
#include "shell/shell_globals.h"
#include "tests/shell/program_fixture.h"

namespace {

class PickAndDragProgramTest : public ProgramTest {
 protected:
  struct Input {
    UINT message;
    int x, y;
  };
  static void FeedOne(void* context) {
    auto* t = static_cast<PickAndDragProgramTest*>(context);
    if (t->fed_ >= t->script_.size()) return;
    const Input& i = t->script_[t->fed_++];
    InjectMouse(gMainWindow, i.message, i.x, i.y, i.message == WM_MOUSEMOVE ? MK_LBUTTON : 0);
  }
  // A press at (x, y), then moves of dx, dy pixels after the first recorded move, the release,
  // all given to the program one message at a time.
  void DragInView(int x, int y, int dx, int dy) {
    script_ = {{WM_MOUSEMOVE, x + 2, y + 2}, {WM_MOUSEMOVE, x + 2 + dx / 2, y + 2 + dy / 2},
               {WM_MOUSEMOVE, x + 2 + dx, y + 2 + dy}, {WM_LBUTTONUP, x + 2 + dx, y + 2 + dy}};
    fed_ = 0;
    InjectMouse(gMainWindow, WM_LBUTTONDOWN, x, y, MK_LBUTTON);
    SetIdleHook(FeedOne, this);
    PumpProgram();
    SetIdleHook(nullptr, nullptr);
  }
  static int FrameX(int part) { return RecPointX(gDesign, FindPartMarker(part), 0); }
  std::vector<Input> script_;
  size_t fed_ = 0;
};

TEST_F(PickAndDragProgramTest, ThirtyPixelsMoveANameLineTenPartStepsAndALetterOneHundredTwentyUnits) {
  ASSERT_TRUE(Start(1008, 642));
  ClickAndPump(gNamesRadio);
  TypeIntoField(gNamesEdit, "Anna Maria Bellamy Christiansen");  // wraps into two lines
  PressTab();
  ASSERT_NE(FindPartMarker(PART_SECOND_NAME), LIST_END);
  ClickAndPump(gControls[CTL_CLICK_DRAG_CHECK]);
  ASSERT_EQ(gClickDragMode, 1);

  ClickAndPump(gControls[CTL_PART_SECOND_NAME_RADIO]);
  ASSERT_EQ(gSelectedPart, PART_SECOND_NAME);
  const int second = FrameX(PART_SECOND_NAME), first = FrameX(PART_MONO_NAME);
  DragInView(600, 300, 30, 0);
  EXPECT_EQ(PartNudgeX(PART_SECOND_NAME), 10);
  EXPECT_EQ(PartNudgeY(PART_SECOND_NAME), 0);
  EXPECT_EQ(PartNudgeX(PART_MONO_NAME), 0);
  // Laid out again from the nudge: ten steps of 3 x 4 units.
  EXPECT_EQ(FrameX(PART_SECOND_NAME), second + 120);
  EXPECT_EQ(FrameX(PART_MONO_NAME), first);
  EXPECT_EQ(gClickDragMode, 1);

  ClickAndPump(gControls[CTL_PART_MONO_NAME_RADIO]);
  DragInView(600, 300, 0, -30);
  EXPECT_EQ(PartNudgeY(PART_MONO_NAME), -10);
}

TEST_F(PickAndDragProgramTest, ThePressDragsTheInitialWhoseFieldHasTheFocus) {
  ASSERT_NO_FATAL_FAILURE(StartWithInitials());
  ClickAndPump(gControls[CTL_CLICK_DRAG_CHECK]);
  SetFocus(gLetter2Edit);
  PumpProgram();
  ASSERT_EQ(gFocusedLetter, 2);
  DragInView(600, 300, 30, 0);
  EXPECT_EQ(LetterNudgeX(2), 120);
  EXPECT_EQ(LetterNudgeX(1), 0);
  EXPECT_EQ(PartNudgeX(PART_MONO_NAME), 0);
}

}  // namespace
