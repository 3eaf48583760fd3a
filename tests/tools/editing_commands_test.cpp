// The editing commands through the command handler: copy and paste, the split tool chosen by
// the selected object's type, the vertical mirror and the guards that refuse a selection.
#include "design/object_clipboard.h"
#include "design/object_list.h"
#include "shell/command_handler.h"
#include "tests/tools/tool_fixture.h"

namespace {

class EditingCommandsTest : public ToolTest {
 protected:
  void Command(int id) { HandleCommand(id, window_, WM_COMMAND, 0, nullptr); }
};

TEST_F(EditingCommandsTest, CopyAndPasteAppendTheSelectedObjectsAtTheEndOfTheLast) {
  Add(OBJ_WALK, {{0, 0}, {100, 100}});
  Add(OBJ_WALK, {{100, 100}, {300, 100}});
  gSelectionFirst = 2;
  gSelectionLast = 3;
  Command(CMD_COPY_OBJECTS);
  Command(CMD_PASTE_OBJECTS);
  EXPECT_EQ(ListNumbers(), (std::vector<int>{1, 2, 3, 4, 5}));
  EXPECT_EQ(RecordPoints(FindObjectByNumber(4)), (Points{{300, 100}, {400, 200}}));
  EXPECT_EQ(RecordPoints(FindObjectByNumber(5)), (Points{{400, 200}, {600, 200}}));

  // A paste with no room is reported and changes nothing.
  gDesignSize = gFreeOffset + 10;
  Command(CMD_PASTE_OBJECTS);
  gDesignSize = DESIGN_BUFFER_SIZE;
  EXPECT_EQ(ListNumbers().size(), 5u);
  EXPECT_EQ(ShownAlerts(), std::vector<int>{ALERT_OBJECT_NO_ROOM});
}

TEST_F(EditingCommandsTest, TheSplitCommandPicksTheToolByTypeAndTheGuardsRefuseABadSelection) {
  Add(OBJ_WALK, {{400, 400}, {800, 400}, {1200, 400}});
  gSelectionFirst = 2;
  gSelectionLast = 0;
  Click(200, 100);
  Command(CMD_SPLIT_OBJECT);
  EXPECT_EQ(ListNumbers(), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(RecPointCount(gDesign, FindObjectByNumber(2)), 2);

  // A selection past the list: nothing runs, nothing waits for input.
  gSelectionFirst = 9;
  Command(CMD_SPLIT_OBJECT);
  Command(CMD_DELETE_POINTS);
  Command(CMD_MIRROR_VERTICAL);
  EXPECT_EQ(ListNumbers(), (std::vector<int>{1, 2, 3}));

  // Mirrored top to bottom about the start jump's first point.
  SetRecPoint(gDesign, 0, 0, 0, 1000);
  gSelectionFirst = 3;
  gSelectionLast = 3;
  Command(CMD_MIRROR_VERTICAL);
  EXPECT_EQ(RecordPoints(FindObjectByNumber(3)), (Points{{800, 1600}, {1200, 1600}}));
}

}  // namespace
