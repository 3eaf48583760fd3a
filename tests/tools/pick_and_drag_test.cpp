// Pick and drag on a small lettering design at 100 % (a pixel is 4 units): the dragged range
// by part and by letter, the press outside the design area, the outline view's click and
// rectangle, and Alt+F stepping through the objects under the last click.
#include "design/object_list.h"
#include "lettering/lettering_globals.h"
#include "shell/command_handler.h"
#include "shell/shell_globals.h"
#include "tests/support/core_fixture.h"
#include "tests/tools/tool_fixture.h"
#include "tools/pick_and_drag.h"
#include "tools/tools_globals.h"

namespace {

class PickAndDragTest : public ToolTest {
 protected:
  void SetUp() override {
    ToolTest::SetUp();
    gView.drawingArea = {0, 0, 700, 500};  // k = 5: the design area starts at x 220, y 25
    // 2: a lettering block over 3 and 4 (letters 1 and 2); 5: a walk under 3's first point.
    CommitRecord(OBJ_LETTERING_BLOCK, {{800, 400}, {1200, 400}, {1200, 800}, {800, 800}, {800, 400}, {7, 7}},
                 {{REC_DENSITY, 4}});
    CommitRecord(OBJ_WALK, {{1000, 500}, {1100, 500}},
                 {{REC_FLAGS, OBJF_BLOCK_MEMBER}, {REC_PARAM38, 2}, {REC_UNDERLAY_DENSITY, 1}});
    CommitRecord(OBJ_WALK, {{900, 600}, {1000, 700}},
                 {{REC_FLAGS, OBJF_BLOCK_MEMBER}, {REC_PARAM38, 2}, {REC_UNDERLAY_DENSITY, 2}});
    CommitRecord(OBJ_WALK, {{1000, 500}, {1000, 700}}, {});
    gStitchView = -1;
    gSelectedPart = PART_MONO_NAME;
    gFocusedLetter = 0;
  }
  // Mouse input given one message at a time while the press waits for it (the queue merges
  // moves that follow each other).
  struct Input {
    UINT message;
    int x, y;
    UINT keys;
  };
  void Move(int x, int y, UINT keys = 0) { script_.push_back({WM_MOUSEMOVE, x, y, keys}); }
  void Release(int x, int y) { script_.push_back({WM_LBUTTONUP, x, y, 0}); }
  static void FeedOne(void* context) {
    auto* t = static_cast<PickAndDragTest*>(context);
    if (t->fed_ >= t->script_.size()) return;
    const Input& i = t->script_[t->fed_++];
    InjectMouse(t->window_, i.message, i.x, i.y, i.keys);
  }
  void Press(int x, int y) {
    fed_ = 0;
    SetIdleHook(FeedOne, this);
    PickAndDragObject(window_, MAKELPARAM(x, y));
    SetIdleHook(nullptr, nullptr);
    script_.clear();
  }
  std::vector<Input> script_;
  size_t fed_ = 0;
  static int X(int number, int i) { return RecPointX(gDesign, FindObjectByNumber(number), i); }
};

TEST_F(PickAndDragTest, ThePartOrTheLetterMovesWithTheMouseAndItsNudgeTakesTheDistance) {
  // Anywhere in the design area drags the first lettering block; the first move only records.
  Move(400, 300, MK_LBUTTON);
  Move(410, 300, MK_LBUTTON);
  Move(430, 305, MK_LBUTTON);
  Release(430, 305);
  Press(600, 300);
  EXPECT_EQ(PartNudgeX(PART_MONO_NAME), 10);
  EXPECT_EQ(PartNudgeY(PART_MONO_NAME), 1);  // 5 pixels: 5 / 3
  EXPECT_EQ(X(2, 0), 920);                     // the frame moved 30 pixels
  EXPECT_EQ(RecPointX(gDesign, FindObjectByNumber(2), 5), 7);  // the character slot did not
  EXPECT_EQ(X(4, 0), 1020);
  EXPECT_EQ(X(5, 0), 1000);  // after the block: stays
  EXPECT_EQ(gClickDragMode, 1);
  EXPECT_EQ(gSelectionFirst, 0);

  // The focused letter's group alone, four units per pixel.
  gFocusedLetter = 2;
  Move(400, 300, MK_LBUTTON);
  Move(430, 300, MK_LBUTTON);
  Release(430, 300);
  Press(600, 300);
  EXPECT_EQ(LetterNudgeX(2), 120);
  EXPECT_EQ(X(4, 0), 1140);
  EXPECT_EQ(X(3, 0), 1120);

  // A letter group the block does not hold: nothing is chosen and nothing moves.
  gFocusedLetter = 3;
  Move(400, 300, MK_LBUTTON);
  Move(430, 300, MK_LBUTTON);
  Release(430, 300);
  Press(600, 300);
  EXPECT_EQ(LetterNudgeX(3), 0);
  EXPECT_EQ(X(4, 0), 1140);

  // A press in the panel's left margin does nothing.
  gFocusedLetter = 0;
  Move(200, 300, MK_LBUTTON);
  Move(230, 300, MK_LBUTTON);
  Release(230, 300);
  Press(200, 300);
  EXPECT_EQ(PartNudgeX(PART_MONO_NAME), 10);
}

TEST_F(PickAndDragTest, InTheOutlineViewAPressIsAClickOrARectangleByItsMovesAndAltFStepsOn) {
  gStitchView = 0;
  gSelectedPart = 0;  // nothing to drag: the press goes straight to the selection
  for (int k = 0; k < 9; ++k) Move(251 + k, 126);
  Release(260, 126);
  Press(250, 125);  // on walk 3, design (1000, 500): a click
  EXPECT_EQ(gSelectionFirst, 3);
  EXPECT_EQ(gSelectionLast, 3);
  EXPECT_EQ(gLastClickPoint, static_cast<uint32_t>(MAKELPARAM(250, 125)));

  HandleCommand(CMD_SELECT_AT_POINT, window_, WM_COMMAND, 0, nullptr);  // walk 5 also has a point there
  EXPECT_EQ(gSelectionFirst, 5);
  HandleCommand(CMD_SELECT_AT_POINT, window_, WM_COMMAND, 0, nullptr);  // and nothing after it
  EXPECT_EQ(gSelectionFirst, 0);

  // Ten moves make a rectangle: walk 4 alone lies inside (220, 145)-(255, 180).
  for (int k = 0; k < 10; ++k) Move(246 + k, 171 + k);
  Release(255, 180);
  Press(220, 145);
  EXPECT_EQ(gSelectionFirst, 4);
  EXPECT_EQ(gSelectionLast, 4);

  // After a drag in the outline view the selection waits for the next release.
  gSelectedPart = PART_MONO_NAME;
  Release(250, 125);  // ends the drag (nothing moved)
  Release(250, 125);  // the click
  Press(250, 125);
  EXPECT_EQ(gSelectionFirst, 3);
}

}  // namespace
