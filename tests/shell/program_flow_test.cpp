// The program as a user drives it headless: the tool bar's buttons with their tips and
// pictures, a satin and a walk drawn with the mouse, undo and redo, zoom, printing, the design
// file saved, a New design after the save question, and the saved file opened again; the close
// box's question; a refused design file changing nothing.
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "design/design_globals.h"
#include "design/object_list.h"
#include "files/files_globals.h"
#include "lettering/lettering_globals.h"
#include "resources/artwork.h"
#include "resources/resource_ids.h"
#include "shell/command_handler.h"
#include "shell/shell_globals.h"
#include "shell/tool_bar.h"
#include "shell/view_geometry.h"
#include "tests/shell/program_fixture.h"

namespace {

class ProgramFlowTest : public ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    ASSERT_TRUE(Start(1008, 642));
  }
};

// One object as the user sees it: its type and points.
struct Shape {
  uint16_t type;
  std::vector<std::pair<int, int>> points;
  bool operator==(const Shape& o) const { return type == o.type && points == o.points; }
  bool operator<(const Shape& o) const { return type != o.type ? type < o.type : points < o.points; }
};

std::vector<Shape> Shapes(const uint8_t* buf, uint32_t size) {
  std::vector<Shape> shapes;
  for (uint32_t rec = ListNext(buf, size, 0); rec != LIST_END; rec = ListNext(buf, size, rec)) {
    Shape s{RecType(buf, rec), {}};
    for (int i = 0; i < RecPointCount(buf, rec); ++i) s.points.push_back({RecPointX(buf, rec, i), RecPointY(buf, rec, i)});
    shapes.push_back(s);
  }
  return shapes;
}

int CountOfType(uint16_t type) {
  int n = 0;
  for (const Shape& s : Shapes(gDesign, gDesignSize)) n += s.type == type;
  return n;
}

void ClickAt(std::initializer_list<POINT> points) {
  for (POINT p : points) InjectClick(gMainWindow, p.x, p.y);
}

TEST_F(ProgramFlowTest, EveryToolButtonShowsItsTipAndItsOwnPicture) {
  const int tools[] = {272, 288, 304, 320, 336, 352, 368, 384, 402, 403, 405, 406, 407, 408,
                       409, 513, 514, 515, 516, 40054, 40074, 40081, 40082, 40091};
  std::set<std::vector<uint32_t>> pictures;
  for (int tool : tools) {
    int command = ToolButtonCommand(tool);
    ASSERT_NE(command, 0) << tool;
    NMTTDISPINFO request{};
    request.hdr.idFrom = static_cast<UINT_PTR>(tool);
    SupplyToolTipText(0, reinterpret_cast<LPARAM>(&request));
    EXPECT_EQ(request.szText[0], ' ') << tool;  // every tip begins with a blank
    EXPECT_EQ(ToolTipText(gMainWindow, command), request.szText) << tool;
    ArtworkImage image;
    ASSERT_TRUE(DrawToolButtonImage(tool, &image)) << tool;
    int inked = 0;
    for (uint32_t p : image.pixels) inked += p != ARTWORK_FACE;
    EXPECT_GT(inked, 20) << tool;
    pictures.insert(image.pixels);
  }
  EXPECT_EQ(pictures.size(), sizeof tools / sizeof tools[0]);  // no two buttons look alike
  EXPECT_EQ(ToolTipText(gMainWindow, 12345), "");
  // An id outside the table leaves the request's buffer as it was.
  NMTTDISPINFO other{};
  other.hdr.idFrom = 401;
  std::strcpy(other.szText, "kept");
  SupplyToolTipText(0, reinterpret_cast<LPARAM>(&other));
  EXPECT_STREQ(other.szText, "kept");
  NMTTDISPINFO circle{};
  circle.hdr.idFrom = 40091;
  SupplyToolTipText(0, reinterpret_cast<LPARAM>(&circle));
  EXPECT_STREQ(circle.lpszText, " Generates a perfect circle of walks, column or fill");
  // Tools that are not built (the liquid fills) are greyed; the built ones are not.
  for (int tool : tools) {
    bool built = tool != 515 && tool != 516;
    EXPECT_EQ((GetToolButtonState(gMainWindow, ToolButtonCommand(tool)) & TBSTATE_ENABLED) != 0, built) << tool;
  }
  EXPECT_FALSE(ClickToolButton(gMainWindow, ToolButtonCommand(516)));
  // The select tool turns the click-and-drag mode on, with or without a selection.
  gClickDragMode = 0;
  ASSERT_TRUE(ClickToolButton(gMainWindow, ToolButtonCommand(272)));
  Pump();
  EXPECT_EQ(gClickDragMode, 1);
}

TEST_F(ProgramFlowTest, DrawUndoRedoZoomPrintSaveStartAgainAndOpenTheSavedDesign) {
  const std::string pdf = home_ + "/flow.pdf", saved = home_ + "/flow.kvr", second = home_ + "/second.kvr";
  // A straight satin of two pairs, then a walk of three points, from the tool bar.
  ASSERT_TRUE(ClickToolButton(gMainWindow, ToolButtonCommand(336)));
  ClickAt({{400, 150}, {400, 190}, {520, 160}, {520, 200}});
  InjectRightClick(gMainWindow, 520, 200);
  Pump();
  ASSERT_TRUE(ClickToolButton(gMainWindow, ToolButtonCommand(304)));
  ClickAt({{560, 220}, {640, 260}, {700, 230}});
  InjectRightClick(gMainWindow, 700, 230);
  Pump();
  ASSERT_EQ(CountOfType(OBJ_SATIN), 1);
  ASSERT_EQ(CountOfType(OBJ_WALK), 1);
  const std::vector<Shape> drawn = Shapes(gDesign, gDesignSize);

  // Undo takes the walk away, redo brings it back.
  ASSERT_TRUE(ChooseMenuItem(gMainWindow, CMD_UNDO));
  Pump();
  EXPECT_EQ(CountOfType(OBJ_WALK), 0);
  EXPECT_EQ(CountOfType(OBJ_SATIN), 1);
  ASSERT_TRUE(ChooseMenuItem(gMainWindow, CMD_REDO));
  Pump();
  EXPECT_EQ(Shapes(gDesign, gDesignSize), drawn);

  // 200 % where the view is clicked, and back to 100 %; the zoom lasts across paints.
  DesignArea area = GetDesignArea();
  ASSERT_TRUE(ChooseMenuItem(gMainWindow, CMD_ZOOM_200));
  InjectClick(gMainWindow, area.centreX, area.centreY);
  Pump();
  Pump();
  EXPECT_EQ(gView.zoomDivisor, 2);
  ASSERT_TRUE(ChooseMenuItem(gMainWindow, CMD_ZOOM_100));
  InjectClick(gMainWindow, area.centreX, area.centreY);
  Pump();
  EXPECT_EQ(gView.zoomDivisor, 4);

  // Printed to a PDF without centre lines.
  ScriptMessageBox(IDNO);
  ScriptPrintToFile(pdf.c_str());
  ASSERT_TRUE(ChooseMenuItem(gMainWindow, CMD_PRINT));
  Pump();
  EXPECT_TRUE(std::filesystem::exists(pdf));

  // The design file of every layer, as the file holds it.
  ScriptSaveFile(saved.c_str());
  ASSERT_TRUE(ChooseMenuItem(gMainWindow, CMD_SAVE_DESIGN));
  Pump();
  ASSERT_TRUE(std::filesystem::exists(saved));
  const std::vector<Shape> inFile = Shapes(gMergedDesign, DESIGN_BUFFER_SIZE);

  // New design asks about the modified design: "Save" writes the layer's list, then it is empty.
  gDesignModified = 1.0f;
  ScriptDialog("IDD_SAVEQUERRY", {StepClick(IDC_SAVE_FILE)});
  ScriptSaveFile(second.c_str());
  ASSERT_TRUE(ChooseMenuItem(gMainWindow, CMD_NEW_DESIGN));
  Pump();
  EXPECT_TRUE(std::filesystem::exists(second));
  EXPECT_EQ(Shapes(gDesign, gDesignSize).size(), 0u);

  // The saved file opens into the layer with its objects unchanged.
  ScriptOpenFile(saved.c_str());
  ASSERT_TRUE(ChooseMenuItem(gMainWindow, CMD_OPEN_DESIGN));
  Pump();
  EXPECT_EQ(gLoadResult, 1);
  EXPECT_EQ(Shapes(gDesign, gDesignSize), inFile);
  EXPECT_EQ(CountOfType(OBJ_SATIN), 1);
  EXPECT_EQ(CountOfType(OBJ_WALK), 1);
  EXPECT_EQ(PendingScriptAnswers(), 0);
  EXPECT_TRUE(HarnessFailures().empty());
}

TEST_F(ProgramFlowTest, ARefusedOrCancelledDesignFileChangesNothing) {
  ASSERT_TRUE(ClickToolButton(gMainWindow, ToolButtonCommand(304)));
  ClickAt({{560, 220}, {640, 260}});
  InjectRightClick(gMainWindow, 640, 260);
  Pump();
  gDesignModified = 0;
  const std::vector<Shape> before = Shapes(gDesign, gDesignSize);
  const uint32_t freeOffset = gFreeOffset;
  const std::string junk = home_ + "/junk.kvr";
  std::ofstream(junk) << std::string(400, 'x');
  ScriptOpenFile(junk.c_str());
  ScriptDialog("IDD_ERRMESSAGE_DIALOG", {StepClick(IDOK)});  // not a design file
  HandleCommand(CMD_OPEN_DESIGN, gMainWindow, WM_COMMAND, 0, gInstance);
  EXPECT_EQ(Shapes(gDesign, gDesignSize), before);
  EXPECT_EQ(gFreeOffset, freeOffset);
  ScriptCancelFile(false);
  HandleCommand(CMD_OPEN_DESIGN, gMainWindow, WM_COMMAND, 0, gInstance);
  EXPECT_EQ(Shapes(gDesign, gDesignSize), before);
  // A modified design asks first; Cancel opens nothing at all.
  gDesignModified = 1.0f;
  ScriptDialog("IDD_SAVEQUERRY", {StepClick(IDC_SAVE_CANCEL)});
  HandleCommand(CMD_OPEN_DESIGN, gMainWindow, WM_COMMAND, 0, gInstance);
  EXPECT_EQ(PendingScriptAnswers(), 0);
  EXPECT_TRUE(HarnessFailures().empty());
}

TEST_F(ProgramFlowTest, TheCloseBoxAndTheQuitCommandAskForAModifiedDesign) {
  gDesignModified = 1.0f;
  ScriptDialog("IDD_SAVEQUERRY", {StepClick(IDC_SAVE_CANCEL)});
  PostMessage(gMainWindow, WM_SYSCOMMAND, SC_CLOSE, 0);
  Pump();
  EXPECT_TRUE(IsWindow(gMainWindow));  // Cancel: the window stays
  ScriptDialog("IDD_SAVEQUERRY", {StepClick(IDC_SAVE_CANCEL)});
  ASSERT_TRUE(ChooseMenuItem(gMainWindow, CMD_QUIT));
  EXPECT_GE(PumpUntilIdle(100000, gMainWindow), 0);  // no quit message
  // "Save" with the file dialog cancelled saves nothing: the program goes on as well.
  ScriptDialog("IDD_SAVEQUERRY", {StepClick(IDC_SAVE_FILE)});
  ScriptCancelFile(true);
  ASSERT_TRUE(ChooseMenuItem(gMainWindow, CMD_QUIT));
  EXPECT_GE(PumpUntilIdle(100000, gMainWindow), 0);
  EXPECT_EQ(gDesignModified, 1.0f);  // still unsaved: the next question comes
  ScriptDialog("IDD_SAVEQUERRY", {StepClick(IDC_DO_NOT_SAVE)});
  ASSERT_TRUE(ChooseMenuItem(gMainWindow, CMD_QUIT));
  EXPECT_EQ(PumpUntilIdle(100000, gMainWindow), -1);
  int code = -1;
  EXPECT_TRUE(QuitRequested(&code));
  EXPECT_EQ(code, 0);
  EXPECT_EQ(PendingScriptAnswers(), 0);
}

}  // namespace
