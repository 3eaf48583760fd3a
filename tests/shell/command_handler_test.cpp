// The command handler in the running program: every built command chosen from the menu has
// its effect (state before and after), each of the 36 keys sends the id of its item, editing
// keys in a text field stay in the field, and the guarded commands refuse without a selection.
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>

#include "design/design_globals.h"
#include "design/object_list.h"
#include "design/undo.h"
#include "files/files_globals.h"
#include "lettering/lettering_globals.h"
#include "resources/program_resources.h"
#include "resources/resource_ids.h"
#include "shell/command_handler.h"
#include "shell/command_table.h"
#include "shell/design_commands.h"
#include "shell/menu_state.h"
#include "shell/shell_globals.h"
#include "shell/startup.h"
#include "shell/view_geometry.h"
#include "tests/shell/program_fixture.h"
#include "tools/tools_globals.h"

namespace {

// Runs the program's main window and checks what commands do to the design, the selection, the
// view and the menu state. Commands arrive in three ways: chosen or posted as menu commands, typed
// as keys through the main loop, or passed straight to HandleCommand. The helpers build a small
// design and read the state back from the program's globals. Scripted dialog answers and injected
// clicks must be waiting before a command starts, because dialogs and tools use them up while the
// command is still running.
class CommandHandlerTest : public ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    // When gtest calls SetUp, a failed start skips the test body. When a test calls SetUp itself,
    // the failure only ends this function and the test goes on.
    ASSERT_TRUE(Start(1008, 642));
  }
};

// Two walks after the start jump, as a user edit (objects 2 and 3).
void AddTwoWalks() {
  // The mark comes before the change because undo returns to the state at the last mark. One mark
  // covers both walks here, so a test that wants a separate undo step marks again before its own
  // AddObject.
  MarkDesignModified();
  AddObject(OBJ_WALK, {{1300, 300}, {1500, 400}});
  AddObject(OBJ_WALK, {{1600, 400}, {1800, 600}});
}

// The start jump counts as an object, so an empty design gives 1 and the design with two walks
// gives 3.
int ObjectCount() { return static_cast<int>(ListNumbers().size()); }
// The result is dereferenced at once, so the id must have an entry in the state table.
bool Enabled(int id) { return FindCommandState(id)->enabled != 0; }

// Clicks the middle of the design area (the magnifier's click).
void ClickTheView() {
  DesignArea a = GetDesignArea();
  InjectClick(gMainWindow, a.centreX, a.centreY);
}

// The percentage is 400 * multiplier / divisor: 4 and 1 give 100%, 1 and 2 give 800%, and 32 and 1
// give 12.5%, the "12" command.
bool Zoom(int divisor, int multiplier) {
  return gView.zoomDivisor == divisor && gView.zoomMultiplier == multiplier;
}

// The cases set gMagnifierDone to 1 beforehand, so finding 0 shows that the tool really started
// and did not just leave the flag alone.
bool ToolRan() { return gMagnifierDone == 0 && !Enabled(CMD_MIRROR_LETTERING); }

struct Case {
  int id;
  std::function<void()> before;  // state, scripts and input the command needs
  std::function<bool()> after;   // the command's effect
};

TEST_F(CommandHandlerTest, EveryBuiltCommandChosenFromTheMenuHasItsEffect) {
  // A pointer and not a copy, because home_ changes with each SetUp: the lambdas must read the
  // path when they run, not when the table is built.
  const std::string* folder = &home_;  // each case starts the program in a new home
  // A case first puts the state on the other side of what it expects, such as a flag at 0 that
  // must become 1, or alert number 77 that must be replaced; otherwise a command that did nothing
  // could pass. Expected coordinates follow from the two walks: CMD_RECENTRE_ORIGIN gives 1550,
  // the middle of their x range from 1300 to 1800.
  const Case cases[] = {
      {CMD_NEW_DESIGN, [] { AddTwoWalks(); gDesignModified = 0; }, [] { return ObjectCount() == 1 && std::strncmp(gDesignName, "JOURNAL", 7) == 0; }},
      {CMD_NEW_DESIGN_2, [] { AddTwoWalks(); gDesignModified = 0; }, [] { return ObjectCount() == 1; }},
      {CMD_OPEN_DESIGN, [] { gDesignModified = 0; ScriptCancelFile(false); }, [] { return gLoadResult == -1; }},
      {CMD_SAVE_DESIGN, [folder] { AddTwoWalks(); ScriptSaveFile((*folder + "/menu.kvr").c_str()); },
       [folder] { return std::filesystem::exists(*folder + "/menu.kvr") && gDesignModified == 0; }},
      {CMD_IMPORT_STITCH_FILE, [] { ScriptDialog("IDD_IMPORT", {StepEnd(0)}); }, [] { return gPaintState == 0; }},
      {CMD_REBUILD_LETTERING, [] { AddTwoWalks(); }, [] { return ObjectCount() < 3 && gOutputFormat == FMT_DST; }},
      {CMD_LOAD_ALPHABET, [] { gInsertMode = 0; UpdateMenuState(MENU_INSERT_MODE); }, [] { return Enabled(40074); }},
      {CMD_SET_LOAD_RESULT, [] { gLoadResult = 0; }, [] { return gLoadResult == 1; }},
      {CMD_TOGGLE_SAVE_ANSWER, [] { gSaveQueryAnswer = 0; }, [] { return gSaveQueryAnswer == 1; }},
      {CMD_PRINT, [folder] { AddTwoWalks(); ScriptMessageBox(IDNO); ScriptPrintToFile((*folder + "/menu.pdf").c_str()); },
       [folder] { return std::filesystem::exists(*folder + "/menu.pdf"); }},
      {CMD_UNDO, [] { AddTwoWalks(); MarkDesignModified(); AddObject(OBJ_WALK, {{1900, 600}, {2000, 700}}); },
       [] { return ObjectCount() == 3; }},
      {CMD_REDO, [] { AddTwoWalks(); UndoDesign(); }, [] { return ObjectCount() == 3; }},
      {CMD_SELECT_ALL, [] { AddTwoWalks(); }, [] { return gSelectionFirst == 1 && gSelectionLast == 3; }},
      {CMD_SELECT_NEXT, [] { AddTwoWalks(); gSelectionFirst = gSelectionLast = 1; }, [] { return gSelectionFirst == 2; }},
      {CMD_SELECT_PREVIOUS, [] { AddTwoWalks(); gSelectionFirst = gSelectionLast = 3; }, [] { return gSelectionFirst == 2; }},
      {CMD_SELECT_AT_POINT,
       [] {
         AddTwoWalks();
         gSelectionFirst = 0;
         // Packs the client position the way a mouse message does. The design point 1600, 400 is
         // the first point of the second walk, hence object 3.
         gLastClickPoint = static_cast<uint32_t>(MAKELPARAM(DesignToClientX(1600), DesignToClientY(400)));
       },
       [] { return gSelectionFirst == 3; }},
      {CMD_SELECT_FROM_MARK, [] { AddTwoWalks(); gMarkObjectNumber = 2; }, [] { return gSelectionFirst == 2 && gSelectionLast == 3; }},
      {CMD_MARK_INSERT_POINT, [] { AddTwoWalks(); gMarkObjectNumber = 0; },
       [] { return gMarkObjectNumber == 4; }},
      {CMD_DESELECT, [] { AddTwoWalks(); gSelectionFirst = 2; }, [] { return gSelectionFirst == 0; }},
      {CMD_SELECT_NONE, [] { AddTwoWalks(); gSelectionFirst = 2; }, [] { return gSelectionFirst == 0 && !Enabled(CMD_JOIN_FOLLOWING_SATIN); }},
      {CMD_CLEAR_SELECTION, [] { gSelectionFirst = 2; gSelectionLast = 3; }, [] { return gSelectionFirst == 0 && gSelectionLast == 0; }},
      {CMD_REFRESH_MENU, [] { gSelectionFirst = 0; UpdateMenuState(MENU_SELECTION); }, [] { return !Enabled(CMD_JOIN_FOLLOWING_SATIN); }},
      {CMD_TOGGLE_INSERT, [] { AddTwoWalks(); gSelectionFirst = 2; }, [] { return gInsertMode == 1 && gSelectionFirst == 0; }},
      {CMD_INSERT_MODE_ON, [] { gInsertMode = 0; }, [] { return gInsertMode == 1; }},
      {CMD_JOIN_FOLLOWING_SATIN,
       [] {
         // The second satin starts on the edge x = 1500 where the first one ends. Joined, they
         // leave the start jump and one satin, which makes 2 objects.
         MarkDesignModified();
         AddObject(OBJ_SATIN, {{1300, 300}, {1300, 400}, {1500, 300}, {1500, 400}});
         AddObject(OBJ_SATIN, {{1500, 300}, {1500, 400}, {1700, 300}, {1700, 400}});
         gSelectionFirst = gSelectionLast = 2;
       },
       [] { return ObjectCount() == 2; }},
      {CMD_SWAP_COLUMN_SIDES,
       [] {
         // The points alternate between the two sides, y 300 and y 400. After the swap the first
         // point must be the one from the other side, so its y goes from 300 to 400.
         MarkDesignModified();
         AddObject(OBJ_SATIN, {{1300, 300}, {1300, 400}, {1500, 300}, {1500, 400}});
         gSelectionFirst = gSelectionLast = 2;
       },
       [] { return RecPointY(gDesign, FindObjectByNumber(2), 0) == 400; }},
      {CMD_LINK_CONNECTORS,
       [] {
         // The jump is added with both points at 0, 0. The command has to stretch it from the end
         // of the walk before it, x 1500, to the start of the walk after it, x 1600.
         MarkDesignModified();
         AddObject(OBJ_WALK, {{1300, 300}, {1500, 400}});
         AddObject(OBJ_JUMP, {{0, 0}, {0, 0}});
         AddObject(OBJ_WALK, {{1600, 400}, {1800, 600}});
       },
       [] { return RecPointX(gDesign, FindObjectByNumber(3), 0) == 1500 && RecPointX(gDesign, FindObjectByNumber(3), 1) == 1600; }},
      {CMD_CLOSE_TO_START, [] { AddTwoWalks(); },
       [] {
         // Three objects become four, and the new last one must start where the second walk ended,
         // at x 1800.
         uint32_t last = FindLastObject();
         return ObjectCount() == 4 && RecType(gDesign, last) == OBJ_JUMP_TRIM && RecPointX(gDesign, last, 0) == 1800;
       }},
      {CMD_RECENTRE_ORIGIN, [] { AddTwoWalks(); gSelectionFirst = 2; SetRecPoint(gDesign, 0, 0, 0, 0); },
       [] { return gSelectionFirst == 0 && RecPointX(gDesign, 0, 0) == 1550; }},
      {CMD_REGENERATE_SELECTED,
       [] {
         MarkDesignModified();
         AddObject(OBJ_SATIN, {{1300, 300}, {1300, 400}, {1500, 300}, {1500, 400}});
         gSelectionFirst = gSelectionLast = 2;
         gGenPointCount = 0;
       },
       [] { return gGenPointCount > 0 && gSelectStepMode == 1; }},
      {CMD_TOGGLE_TEMPLATE, [] { gTemplateShown = 0; }, [] { return gTemplateShown == 1; }},
      {CMD_TOGGLE_GRID, [] { gGridShown = 0; }, [] { return gGridShown == 1; }},
      {CMD_TOGGLE_STITCH_VIEW, [] { AddTwoWalks(); gStitchView = 0; },
       [] { return gStitchView != 0 && !Enabled(CMD_NEW_DESIGN); }},
      {CMD_COLOUR_SEQUENCE, [] { ScriptDialog("IDD_COLOR", {StepEnd(0)}); }, [] { return PendingScriptAnswers() == 0; }},
      {CMD_MOVE_PART, [] { gClickDragMode = 0; }, [] { return gClickDragMode == 1; }},
      {CMD_ROTATE_90, [] { AddTwoWalks(); gSelectionFirst = 2; gSelectionLast = 3; },
       [] { return RecPointX(gDesign, FindObjectByNumber(2), 0) != 1300 || RecPointY(gDesign, FindObjectByNumber(2), 0) != 300; }},
      {CMD_DUPLICATE, [] { AddTwoWalks(); gSelectionFirst = gSelectionLast = 2; }, [] { return ObjectCount() == 4; }},
      {CMD_COLOUR_GROUP, [] { gColourCounter = 0; ScriptDialog("IDD_SET_COLOR", {StepEnd(0)}); }, [] { return PendingScriptAnswers() == 0; }},
      {CMD_SORT_BY_COLOUR, [] { AddTwoWalks(); gAlertNumber = 77; }, [] { return gAlertNumber != 77; }},
      {CMD_COLOUR_CHANGE_NEXT, [] { SetNewObjectWord(REC_COLOUR_CHANGE, 0); }, [] { return NewObjectWord(REC_COLOUR_CHANGE) == 1; }},
      {CMD_APPLY_PART_TRANSFORMS, [] { AddTwoWalks(); gSelectionFirst = 2; }, [] { return gSelectionFirst == 0; }},
      {CMD_TOGGLE_LONG_STITCH, [] { gLongStitchMode = 0; ScriptMessageBox(IDOK); }, [] { return gLongStitchMode == 2; }},
      {CMD_TOGGLE_GLYPH_TRIMS, [] { gKeepGlyphTrims = 0; }, [] { return gKeepGlyphTrims == 1; }},
      {CMD_TOGGLE_SLOW_SPEED, [] { gLongStitchMode = 0; }, [] { return gLongStitchMode == -1 && gStitchSelector == 4; }},
      {CMD_CANCEL_ROTATION, [] { gDesignRotation = ROT_RIGHT; }, [] { return gDesignRotation == ROT_NONE; }},
      {CMD_SHOW_PROGRAM_LOCATION, [] { ScriptDialog("IDD_ERRMESSAGE_DIALOG", {StepClick(IDOK)}); }, [] { return PendingScriptAnswers() == 0; }},
      {CMD_CLEAN_UP_STITCHES, [] { UpdateMenuState(MENU_SELECTION); }, [] { return !Enabled(CMD_JOIN_FOLLOWING_SATIN); }},
      {CMD_ZOOM_100, [] { gView.zoomDivisor = 2; ClickTheView(); }, [] { return Zoom(4, 1); }},
      {CMD_ZOOM_200, [] { ClickTheView(); }, [] { return Zoom(2, 1); }},
      {CMD_ZOOM_400, [] { ClickTheView(); }, [] { return Zoom(1, 1); }},
      {CMD_ZOOM_800, [] { ClickTheView(); }, [] { return Zoom(1, 2); }},
      {CMD_ZOOM_1600, [] { ClickTheView(); }, [] { return Zoom(1, 4); }},
      {CMD_ZOOM_50, [] { ClickTheView(); }, [] { return Zoom(8, 1); }},
      {CMD_ZOOM_25, [] { ClickTheView(); }, [] { return Zoom(16, 1); }},
      {CMD_ZOOM_12, [] { ClickTheView(); }, [] { return Zoom(32, 1); }},
      {CMD_RULER, [] { gMagnifierDone = 1; InjectRightClick(gMainWindow, 600, 300); }, [] { return gMagnifierDone == 0; }},
      // Each digitizing tool runs until the right button: the mirror item is greyed after it.
      {CMD_JUMP_TOOL, [] { gMagnifierDone = 1; InjectRightClick(gMainWindow, 600, 300); }, ToolRan},
      {CMD_JUMP_TRIM_TOOL, [] { gMagnifierDone = 1; InjectRightClick(gMainWindow, 600, 300); }, ToolRan},
      {CMD_WALK_TOOL, [] { gMagnifierDone = 1; InjectRightClick(gMainWindow, 600, 300); }, ToolRan},
      {CMD_BEAN_TOOL, [] { gMagnifierDone = 1; InjectRightClick(gMainWindow, 600, 300); }, ToolRan},
      {CMD_SATIN_TOOL, [] { gMagnifierDone = 1; InjectRightClick(gMainWindow, 600, 300); }, ToolRan},
      {CMD_STIEL_TOOL, [] { gMagnifierDone = 1; InjectRightClick(gMainWindow, 600, 300); }, ToolRan},
      {CMD_RADIAL_TOOL, [] { gMagnifierDone = 1; InjectRightClick(gMainWindow, 600, 300); }, ToolRan},
      {CMD_PRINT_ALL_LAYERS, [folder] { ScriptSaveFile((*folder + "/menu.bmp").c_str()); },
       [folder] { return std::filesystem::exists(*folder + "/menu.bmp"); }},
      {CMD_QUIT, [] { gDesignModified = 0; }, [] { return QuitRequested(nullptr); }},
  };
  // The range tests rely on the numeric order of the command ids. An id that is added or moved
  // between these bounds is posted too, so check this line when the ids change.
  auto posted = [](int id) { return (id >= CMD_ZOOM_100 && id <= CMD_ZOOM_12) || (id >= CMD_WALK_TOOL && id <= CMD_BEAN_TOOL) || id == CMD_RADIAL_TOOL || id == CMD_RULER; };
  for (const Case& c : cases) {
    // Starts the program anew for each case, so that nothing one command leaves behind can make
    // the next one pass.
    SetUp();
    // The first opening of a menu sets the menu state once; then what a user has selected
    // before choosing a command that needs a selection.
    OpenMenu(gMainWindow, "File");
    CloseMenus();
    // The block counts as selected only while the menu states are worked out. It is cleared again
    // below, so the command itself runs without it.
    gSelectedBlock = 1;
    UpdateMenuState(MENU_SELECTION_BY_POINT);
    UpdateMenuState(MENU_ENABLE_SELECT_FROM_MARK);
    UpdateMenuState(MENU_ENABLE_EDIT);
    gSelectedBlock = 0;
    // Runs after the menu has been prepared, because some cases set menu states of their own that
    // the lines above would overwrite.
    c.before();
    if (posted(c.id)) {
      // The magnifier and the tools take the input that waits in the queue.
      PostMessage(gMainWindow, WM_COMMAND, static_cast<WPARAM>(c.id), 0);
    } else {
      ASSERT_TRUE(ChooseMenuItem(gMainWindow, static_cast<UINT>(c.id))) << c.id;
    }
    // Lets queued messages run before the effect is checked. For a posted command this is where it
    // is carried out at all.
    Pump();
    EXPECT_TRUE(c.after()) << c.id;
    // An answer left over means that a dialog the case counted on never opened, even if the effect
    // looks right.
    EXPECT_EQ(PendingScriptAnswers(), 0) << c.id;
    EXPECT_TRUE(HarnessFailures().empty()) << c.id;
    if (!HarnessFailures().empty())
      for (const DialogRecord& r : DialogRecords()) ADD_FAILURE() << r.kind << " " << r.name << " " << r.text;
    TearDown();
  }
  // The loop ended with TearDown, and gtest calls TearDown once more after the body, so it needs a
  // started program to take down.
  SetUp();
}

TEST_F(CommandHandlerTest, GuardedCommandsWithoutASelectionOnlyResetTheMenu) {
  AddTwoWalks();
  for (int id : {CMD_JOIN_FOLLOWING_SATIN, CMD_SWAP_COLUMN_SIDES, CMD_ROTATE_90, CMD_DUPLICATE, CMD_ENVELOPE_1,
                 CMD_REGENERATE_SELECTED}) {
    gSelectionFirst = 0;
    UpdateMenuState(MENU_SELECTION);
    std::vector<int> before = ListNumbers();
    // Calls the handler directly, because the test is about the guard inside it and not about
    // whether the menu lets the item be chosen.
    HandleCommand(id, gMainWindow, WM_COMMAND, 0, gInstance);
    EXPECT_EQ(ListNumbers(), before) << id;
    EXPECT_FALSE(Enabled(CMD_JOIN_FOLLOWING_SATIN)) << id;
  }
  // A selection past the last object fails the guard as well; "no upper bound" passes it.
  gSelectionFirst = gSelectionLast = 7;
  EXPECT_FALSE(SelectionGuardHolds());
  EXPECT_TRUE(SelectionGuardHolds(false));
  // With three objects in the design 3 is a valid first number, so only the order of first and
  // last can make the guard fail now.
  gSelectionFirst = 3;
  gSelectionLast = 2;  // a last before the first
  EXPECT_FALSE(SelectionGuardHolds());
}

// Keeps the whole wParam, since its high word tells an accelerator from a menu choice.
std::vector<WPARAM> gCommands;
WNDPROC gProgramProc = nullptr;

// Records the commands and keeps them from the program.
LRESULT RecordingProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  // Menu items and accelerators send WM_COMMAND with lParam 0, while a control's notification
  // carries the control's window handle. Notifications therefore still reach the program; the
  // recorded commands stop here, so no key changes the design or opens a dialog during the test.
  if (message == WM_COMMAND && lParam == 0) {
    gCommands.push_back(wParam);
    return 0;
  }
  return CallWindowProc(gProgramProc, hwnd, message, wParam, lParam);
}

TEST_F(CommandHandlerTest, EachKeySendsTheIdOfItsMenuItem) {
  const ACCEL* table = nullptr;
  int count = 0;
  MainAccelerators(&table, &count);
  ASSERT_EQ(count, 38);  // the 36 keys and the two of copying and pasting objects
  // The old procedure is kept for two uses: RecordingProc forwards the other messages to it, and
  // the end of the test puts it back.
  gProgramProc = reinterpret_cast<WNDPROC>(
      SetWindowLongPtr(gMainWindow, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(RecordingProc)));
  for (int k = 0; k < count; ++k) {
    const ACCEL& a = table[k];
    gCommands.clear();
    // Set again for every key, because a text field with the focus would keep the editing keys for
    // itself.
    SetFocus(gMainWindow);
    // Turns the flags of the accelerator entry into the harness's modifier bits, so each key is
    // typed with exactly the modifiers its own entry asks for.
    InjectKey(a.key, ((a.fVirt & FCONTROL) ? MK_CONTROL : 0u) | ((a.fVirt & FALT) ? HARNESS_ALT : 0u) |
                         ((a.fVirt & FSHIFT) ? MK_SHIFT : 0u));
    PumpMainLoop();
    // The key's command is the id its item sends, with the accelerator's mark above it.
    ASSERT_EQ(gCommands.size(), 1u) << "key " << a.key;
    // The high word is 1 for an accelerator and the low word is the id: command 40019, which is
    // 0x9C53, arrives as 0x19C53.
    EXPECT_EQ(gCommands[0], 0x10000u | a.cmd) << "key " << a.key;
    // These ids are allowed to have no entry in the command table. Any other accelerator without
    // one fails, so a new key needs either an entry or a place in this list.
    bool nothing = a.cmd == 40019 || a.cmd == 40133 || a.cmd == 40032 || a.cmd == 40041 || a.cmd == 40003 ||
                   a.cmd == 40158 || a.cmd == 40086 || a.cmd == 40018 || a.cmd == 40081;
    EXPECT_TRUE(nothing || FindCommandEntry(a.cmd) != nullptr) << "no item for " << a.cmd;
  }
  SetWindowLongPtr(gMainWindow, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(gProgramProc));
}

TEST_F(CommandHandlerTest, KeysThroughTheMainLoopDoWhatTheirItemsDo) {
  struct KeyCase {
    UINT key, modifiers;
    std::function<void()> before;
    std::function<bool()> after;
  };
  // The expected effects match those of the corresponding menu cases above. For Ctrl+Z the third
  // walk has its own mark, so one undo takes away that walk alone and leaves 3 objects.
  const KeyCase cases[] = {
      {'D', MK_CONTROL, [] { gLongStitchMode = 0; }, [] { return gLongStitchMode == -1; }},
      {'Q', MK_CONTROL, [] { AddTwoWalks(); }, [] { return gSelectionFirst == 1 && gSelectionLast == 3; }},
      {'N', HARNESS_ALT, [] { AddTwoWalks(); gSelectionFirst = gSelectionLast = 1; }, [] { return gSelectionFirst == 2; }},
      {'T', HARNESS_ALT, [] { AddTwoWalks(); gStitchView = 0; }, [] { return gStitchView != 0; }},
      {'Z', MK_CONTROL, [] { AddTwoWalks(); MarkDesignModified(); AddObject(OBJ_WALK, {{1900, 600}, {2000, 700}}); },
       [] { return ObjectCount() == 3; }},
      {'M', HARNESS_ALT, [] { gClickDragMode = 0; }, [] { return gClickDragMode == 1; }},
  };
  for (const KeyCase& c : cases) {
    c.before();
    SetFocus(gMainWindow);
    InjectKey(c.key, c.modifiers);
    PumpMainLoop();
    EXPECT_TRUE(c.after()) << "key " << c.key;
    // Taking down first and starting again afterwards leaves a running program at the end of the
    // loop, which gtest's own TearDown then closes.
    TearDown();
    SetUp();
  }
}

TEST_F(CommandHandlerTest, EditingKeysInATextFieldStayInTheField) {
  AddTwoWalks();
  gSelectionFirst = 2;
  ClickAndPump(gNamesEdit);
  // Without the focus in the field the keys would go elsewhere, and the checks below would say
  // nothing about the field.
  ASSERT_EQ(GetFocus(), gNamesEdit);
  InjectKey('V', MK_CONTROL);  // a paste, not "deselect"
  InjectKey('Z', MK_CONTROL);  // the field's undo, not the design's
  PumpMainLoop();
  EXPECT_EQ(gSelectionFirst, 2);
  EXPECT_EQ(ObjectCount(), 3);
  // Outside the field the same key deselects.
  SetFocus(gMainWindow);
  InjectKey('V', MK_CONTROL);
  PumpMainLoop();
  EXPECT_EQ(gSelectionFirst, 0);
}

TEST_F(CommandHandlerTest, APaintKeepsTheSelectionThatStepsThroughTheObjects) {
  AddTwoWalks();
  gSelectionFirst = gSelectionLast = 1;
  HandleCommand(CMD_SELECT_NEXT, gMainWindow, WM_COMMAND, 0, gInstance);
  // Each step is followed by a pump so that the paint gets its chance to disturb the selection
  // before the number is compared.
  Pump();  // the paint regenerates every layer
  EXPECT_EQ(gSelectionFirst, 2);
  HandleCommand(CMD_SELECT_NEXT, gMainWindow, WM_COMMAND, 0, gInstance);
  Pump();
  EXPECT_EQ(gSelectionFirst, 3);
  HandleCommand(CMD_SELECT_NEXT, gMainWindow, WM_COMMAND, 0, gInstance);  // the last object: no further
  EXPECT_EQ(gSelectionFirst, 3);
  HandleCommand(CMD_SELECT_PREVIOUS, gMainWindow, WM_COMMAND, 0, gInstance);
  Pump();
  EXPECT_EQ(gSelectionFirst, 2);
}

TEST_F(CommandHandlerTest, ALayoutReturnsAMagnifiedViewTo100Percent) {
  gView.zoomDivisor = 1;
  gView.zoomMultiplier = 2;  // 800 %
  HandleCommand(CMD_TOGGLE_GLYPH_TRIMS, gMainWindow, WM_COMMAND, 0, gInstance);  // lays the text out
  EXPECT_EQ(gView.zoomDivisor, 4);
  EXPECT_EQ(gView.zoomMultiplier, 1);
}

TEST_F(CommandHandlerTest, AnAbandonedMagnifierLeavesTheZoom) {
  gView.zoomDivisor = 4;
  // A flag already at 1 would look like a finished magnifier, so the command has to reset it
  // before it waits for input.
  gMagnifierDone = 1;  // left over from an earlier command
  // Queued before the command, because HandleCommand does not return until the magnifier has been
  // ended by a click.
  InjectRightClick(gMainWindow, 600, 300);
  HandleCommand(CMD_ZOOM_400, gMainWindow, WM_COMMAND, 0, gInstance);
  EXPECT_EQ(gView.zoomDivisor, 4);
  EXPECT_EQ(gMagnifierDone, 0);
}

TEST_F(CommandHandlerTest, NewDesignAsksForAModifiedDesignAndCancelKeepsIt) {
  AddTwoWalks();
  gDesignModified = 1.0f;
  // The answer is scripted before the command, since the question is asked from inside
  // HandleCommand.
  ScriptDialog("IDD_SAVEQUERRY", {StepClick(IDC_SAVE_CANCEL)});
  HandleCommand(CMD_NEW_DESIGN, gMainWindow, WM_COMMAND, 0, gInstance);
  EXPECT_EQ(ObjectCount(), 3);
  EXPECT_EQ(gPaintState, 0);
  // "Do not save" empties the list; the name carries the day and the time.
  gDesignModified = 1.0f;
  ScriptDialog("IDD_SAVEQUERRY", {StepClick(IDC_DO_NOT_SAVE)});
  HandleCommand(CMD_NEW_DESIGN, gMainWindow, WM_COMMAND, 0, gInstance);
  EXPECT_EQ(ObjectCount(), 1);
  // Compares only the first seven letters, because the rest of the name depends on the clock.
  EXPECT_EQ(std::strncmp(gDesignName, "JOURNAL", 7), 0);
  EXPECT_EQ(PendingScriptAnswers(), 0);
}

TEST(NewDesignNameTest, TheDayNumberWrapsAsASixteenBitValueAndTheNameKeepsItsText) {
  struct tm when {};
  // The stored number has 16 bits, so 101889 - 2 * 65536 = -29183. It takes six characters and
  // follows the word directly, with no blank between.
  when.tm_year = 126;  // 2026: 126 * 1000 + 352 - 24463 = 101889, read back as -29183
  when.tm_yday = 352;
  when.tm_hour = 14;
  when.tm_min = 5;
  NameNewDesign(when);
  EXPECT_STREQ(gDesignName, "JOURNAL-29183 1405");
  // 24 * 1000 + 0 - 24463 = -463, which is padded to five places and so brings one blank with it.
  // The time is hour * 100 + minute in four places without leading zeros: 0:07 gives "   7", where
  // 14:05 gave "1405".
  when.tm_year = 24;
  when.tm_yday = 0;
  when.tm_hour = 0;
  when.tm_min = 7;
  NameNewDesign(when);
  EXPECT_STREQ(gDesignName, "JOURNAL -463    7");
}

}  // namespace
