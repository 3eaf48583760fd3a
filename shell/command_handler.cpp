// The command handler: one switch over the command ids of the keys, the menu, the tool bar
// and the program's posts.
#include "shell/command_handler.h"

#include <cstdio>
#include <ctime>

#include "design/core_state.h"
#include "design/design_file.h"
#include "design/design_globals.h"
#include "design/object_list.h"
#include "design/regenerate.h"
#include "design/stitch_list_ops.h"
#include "design/stitch_params.h"
#include "design/undo.h"
#include "design/whole_design.h"
#include "files/file_kinds.h"
#include "files/files_globals.h"
#include "lettering/layout_stages.h"
#include "lettering/lettering_blocks.h"
#include "lettering/lettering_envelopes.h"
#include "lettering/lettering_generator.h"
#include "lettering/lettering_globals.h"
#include "platform/platform.h"
#include "shell/alert_dialog.h"
#include "shell/colour_dialogs.h"
#include "shell/design_commands.h"
#include "shell/design_view.h"
#include "shell/digitize_commands.h"
#include "shell/editing_commands.h"
#include "shell/further_commands.h"
#include "shell/menu_state.h"
#include "shell/panel_commands.h"
#include "shell/printing.h"
#include "shell/shell_globals.h"
#include "tools/column_tools.h"
#include "tools/hit_tests.h"
#include "tools/path_tools.h"
#include "tools/pick_and_drag.h"
#include "tools/ruler.h"
#include "tools/tools_globals.h"

namespace {

// Carries out the program's commands by changing the design, selection and view globals and then
// asking for a repaint. HandleCommand drops ids outside the command range, offers the rest to
// HandleEditingCommand, and takes what that leaves through its own switch, where the drawing and
// parameter commands are passed on to HandleDigitizingCommand. Commands that need a selected
// object run inside Guarded, which tests SelectionGuardHolds first. Nothing is returned to the
// caller, so an id without a case is silently ignored.
void Invalidate(HWND hwnd) { InvalidateRect(hwnd, nullptr, TRUE); }

// The number the next new object will take. The last existing object is therefore one below it,
// and a value of 1 means there are no objects yet.
int TemplateNumber() { return NewObjectNumber(); }

// Runs `work` when the selection guard holds, else resets the menu state.
template <class Work>
void Guarded(bool upperBound, Work work) {
  if (SelectionGuardHolds(upperBound))
    work();
  else
    UpdateMenuState(MENU_NO_SELECTION);
}

// The zoom table: divisor and multiplier of each zoom command.
void ZoomFor(int id, int* divisor, int* multiplier) {
  // Indexed by the distance from CMD_ZOOM_100, so the zoom ids must stay consecutive and in the
  // order of these rows.
  static const int kZooms[][2] = {{4, 1}, {2, 1}, {1, 1}, {1, 2}, {1, 4}, {8, 1}, {16, 1}, {32, 1}};
  *divisor = kZooms[id - CMD_ZOOM_100][0];
  *multiplier = kZooms[id - CMD_ZOOM_100][1];
}

void Zoom(HWND hwnd, int id) {
  int divisor, multiplier;
  ZoomFor(id, &divisor, &multiplier);
  if (!RunMagnifier(hwnd, divisor, multiplier)) return;  // abandoned: the zoom stays
  gView.zoomDivisor = static_cast<int16_t>(divisor);
  gView.zoomMultiplier = static_cast<int16_t>(multiplier);
}

void ToggleInsert() {
  MarkDesignModified();
  if (gInsertMode < 1) {
    // Insert mode starts only from a selected object, but the selection is cleared either way.
    if (gSelectionFirst > 0) gInsertMode = 1;
    gSelectionFirst = gSelectionLast = 0;
    return;
  }
  gInsertMode = 0;
  // Objects inserted meanwhile have used up numbers, so the rest of the list is renumbered to
  // continue from the template's. If that stands at 6 and three objects follow, they become 6, 7
  // and 8, and the template moves on to 9.
  if (gInsertNextOffset != 0 && RecordInBuffer(gDesign, gDesignSize, gInsertNextOffset)) {
    RenumberObjectsFrom(gInsertNextOffset, TemplateNumber());
    uint32_t last = FindLastObject();
    if (last != LIST_END) SetNewObjectNumber(RecNumber(gDesign, last) + 1);
  }
}

void CloseToStart(HWND hwnd) {
  MarkDesignModified();
  uint32_t last = gLastObjectOffset;
  // Guards against an offset that no longer names a record, in which case the command ends without
  // a repaint.
  if (!RecordInBuffer(gDesign, gDesignSize, last)) return;
  uint16_t type = RecType(gDesign, last);
  int n = RecPointCount(gDesign, last);
  // A last object that stitches gets a new jump trim from its final point to the first point of
  // the design. A last object that is already a jump has its second point moved there instead, so
  // no second connector is added.
  if (type != OBJ_JUMP && type != OBJ_JUMP_TRIM && n > 0) {
    // The defaults go in first, because the words set after them must override them.
    SetNewObjectDefaults(OBJ_JUMP_TRIM);
    SetNewObjectWord(REC_TYPE, OBJ_JUMP_TRIM);
    SetNewObjectWord(REC_STITCH_LENGTH, 185);
    SetNewObjectWord(REC_COLOUR_CHANGE, 0);
    SetRecPoint(gNewObject, 0, 0, RecPointX(gDesign, last, n - 1), RecPointY(gDesign, last, n - 1));
    SetRecPoint(gNewObject, 0, 1, RecPointX(gDesign, 0, 0), RecPointY(gDesign, 0, 0));
    CommitNewObject(2);
  } else if (n >= 2) {
    SetRecPoint(gDesign, last, 1, RecPointX(gDesign, 0, 0), RecPointY(gDesign, 0, 0));
  }
  Invalidate(hwnd);
}

// The geometry generator of the selected object's type.
void RegenerateSelected(HWND hwnd) {
  gSelectStepMode = 1;
  // A template number of 1 means an empty design, with nothing to look up.
  if (TemplateNumber() != 1) {
    if (gSelectionFirst < 1) gSelectionFirst = 1;
    uint32_t rec = FindObjectByNumber(gSelectionFirst);
    if (rec != LIST_END) RunGeometryGenerator(RecType(gDesign, rec), RecUWord(gDesign, rec, REC_CURVED) != 0);
  }
  Invalidate(hwnd);
}

void ToggleStitchView(HWND hwnd) {
  // At 52 or less the toggle does nothing at all, not even a repaint.
  if (gFreeOffset <= 52) return;
  if (gStitchView == 0) {
    UpdateMenuState(MENU_STITCH_VIEW);
    gStitchView = 1;
  } else {
    // Leaving the stitch view drops the generated stitches by zeroing their counts, and the
    // selection with them.
    gStitchCount = gRecordCount = 0;
    UpdateMenuState(MENU_OUTLINE_VIEW);
    gSelectionFirst = gSelectionLast = 0;
  }
  Invalidate(hwnd);
}

void ToggleLongStitches(HWND hwnd) {
  static const char kOn[] =
      "This technique to make long stitches will include a combination of jumps and walks.  This combination may "
      "be filtered by your machine or your software.  If the filtering occurs it will result in missing stitches.  "
      "So be sure to test sew the design. ";
  static const char kOff[] = "The technique to make long stitches is no longer applied ";
  // One variable carries both this mode (2) and slow speed (-1), so the two exclude each other.
  // Any value but 0, slow speed included, is switched off here.
  if (gLongStitchMode == 0) {
    gLongStitchMode = 2;
    MessageBoxA(hwnd, kOn, "Stitch Alert", MB_OK);
  } else {
    gLongStitchMode = 0;
    MessageBoxA(hwnd, kOff, "Stitch Alert", MB_OK);
  }
}

void SetSlotStitchSelectors(uint16_t value) {
  gStitchSelector = value;
  // Slot 0 is skipped. The second bound keeps the loop inside the array should there be fewer than
  // 16 slots.
  for (int slot = 1; slot <= 15 && slot < LETTERING_SLOT_COUNT; ++slot) gLetteringSlots[slot].stitchSelector = value;
}

void ToggleSlowSpeed(HWND hwnd) {
  // Only -1 counts as slow, so switching it on also replaces a long-stitch mode of 2.
  if (gLongStitchMode == -1) {
    gLongStitchMode = 0;
    SetSlotStitchSelectors(0);
    UpdateMenuState(MENU_NORMAL_SPEED);
  } else {
    gLongStitchMode = -1;
    SetSlotStitchSelectors(4);
    UpdateMenuState(MENU_SLOW_SPEED);
  }
  Invalidate(hwnd);
}

void Rebuild(HWND hwnd, HINSTANCE instance) {
  gOutputFormat = FMT_DST;
  gFileDone = 0;
  RegenerateStitchList();
  gFreeOffset = 0;
  TidyDesign(hwnd);
  CloseDesignToStart();
  gSelectionFirst = gSelectionLast = 0;
  // The list and its counters are emptied before BuildLettering, so the lettering is not built on
  // top of the old objects or their counts.
  EmptyDesignList();
  gStitchCount = gGenPointCount = 0;
  gRecordCount = 0;
  gOutputFormat = FMT_DST;
  BuildLettering(hwnd, instance);
  gPaintState = 0;
  Invalidate(hwnd);
}

void ColourGroup(HWND hwnd) {
  // While one colour group is shown, the same command returns to showing all colours without
  // opening the dialog.
  if (gColourCounter != 0) {
    gColourCounter = 0;
    UpdateMenuState(MENU_ALL_COLOURS_SHOWN);
    Invalidate(hwnd);
    return;
  }
  DialogBoxParamA(gInstance, "IDD_SET_COLOR", hwnd, ColourGroupDlgProc, 0);
  // The counter tells how the dialog ended: Cancel leaves it at 0, OK at 1 or more.
  if (gColourCounter > 0) UpdateMenuState(MENU_COLOUR_GROUP_SHOWN);
  Invalidate(hwnd);
}

void SelectNext(HWND hwnd) {
  // Stops at the last object: with a template number of 8, a selection of 6 moves to 7 and 7
  // stays.
  if (gSelectionFirst > 0 && gSelectionFirst < TemplateNumber() - 1) {
    // A pending gSelectedBlock takes precedence over stepping by one. It is cleared below, so it
    // serves for one step only.
    uint32_t rec = gSelectedBlock > 0 ? FindObjectByNumber(gSelectedBlock) : LIST_END;
    if (rec != LIST_END)
      gSelectionFirst = gSelectionLast = RecNumber(gDesign, rec);
    else
      gSelectionFirst = gSelectionLast = static_cast<int16_t>(gSelectionFirst + 1);
    gSelectedBlock = 0;
  }
  Invalidate(hwnd);
}

void SelectPrevious(HWND hwnd) {
  if (gSelectionFirst > 0 && gSelectionFirst <= TemplateNumber() - 1) {
    // Stepping back from object 1 gives 0, which is no selection; it does not wrap to the last
    // object.
    gSelectionFirst = gSelectionLast = static_cast<int16_t>(gSelectionFirst - 1);
    gSelectedBlock = 0;
  }
  Invalidate(hwnd);
}

void SelectAll(HWND hwnd) {
  if (gInsertMode >= 1) {
    RaiseNumberedAlert(hwnd, ALERT_SELECT_ALL_IN_INSERT_MODE);
    return;
  }
  gSelectionFirst = 1;
  gSelectionLast = static_cast<int16_t>(TemplateNumber() - 1);
  UpdateMenuState(MENU_SELECTION);
  Invalidate(hwnd);
}

void SortByColour(HWND hwnd) {
  gAlertNumber = static_cast<int16_t>(RegroupObjectsByColour());
  if (gAlertNumber == -1) RaiseNumberedAlert(hwnd, ALERT_GROUPS_BLOCK_COLOUR_SORT);
  // Runs after the regrouping because connectors depend on which objects are neighbours; it also
  // runs when the sort was refused with -1.
  LinkConnectorEndpoints();
  Invalidate(hwnd);
}

// The digitizing tools: the magnifier's mark cleared before, the mirror item greyed after.
void RunDrawingTool(HWND hwnd, int id) {
  gMagnifierDone = 0;
  // The column tools are curved only in mode 1, whereas the walk tool below is curved in any mode
  // but 0.
  bool curved = gStitchParams.curveMode == 1;
  switch (id) {
    case CMD_WALK_TOOL:
      if (gStitchParams.curveMode != 0)
        RunCurvedWalkTool(hwnd);
      else
        RunWalkTool(hwnd);
      break;
    case CMD_SATIN_TOOL:
      if (curved)
        RunCurvedSatinTool(hwnd, OBJ_SATIN);
      else
        RunSatinTool(hwnd, OBJ_SATIN);
      break;
    case CMD_STIEL_TOOL:
      if (curved)
        RunCurvedStielTool(hwnd);
      else
        RunStielTool(hwnd);
      break;
    case CMD_RADIAL_TOOL:
      if (curved)
        RunCurvedRadialTool(hwnd);
      else
        RunRadialTool(hwnd);
      break;
    case CMD_JUMP_TOOL: RunJumpTool(hwnd); break;
    case CMD_JUMP_TRIM_TOOL: RunTrimTool(hwnd); break;
    case CMD_BEAN_TOOL: RunBeanTool(hwnd); break;
    default: break;
  }
  UpdateMenuState(MENU_GREY_MIRROR_LETTERING);
}

void EnvelopeCommand(HWND hwnd, int id) {
  // The first two are crossed: CMD_ENVELOPE_1 applies envelope 2 and CMD_ENVELOPE_2 applies
  // envelope 1. The four ids must be consecutive.
  static const int kEnvelopes[] = {2, 1, 3, 4};
  ApplyEnvelopeCommand(hwnd, kEnvelopes[id - CMD_ENVELOPE_1]);
  UpdateMenuState(MENU_NO_SELECTION);
  Invalidate(hwnd);
}

}  // namespace

// A last number below 1 stands for a single object, so 5 with 0 holds while 5 with 3 fails. With
// upperBound the start must also be an existing number, which refuses a start of 1 in an empty
// design.
bool SelectionGuardHolds(bool upperBound) {
  if (gSelectionFirst <= 0) return false;
  if (!(gSelectionLast < 1 || gSelectionLast >= gSelectionFirst)) return false;
  return !upperBound || gSelectionFirst < TemplateNumber();
}

void HandleCommand(int id, HWND hwnd, UINT, LPARAM, HINSTANCE instance) {
  if (id < COMMAND_ID_FIRST || id > COMMAND_ID_LAST) return;
  // The editing commands come first: an id they report as handled never reaches the switch, even
  // if it has a case there.
  if (HandleEditingCommand(id, hwnd, instance)) return;
  switch (id) {
    case CMD_NEW_DESIGN:
    case CMD_NEW_DESIGN_2: StartNewDesign(hwnd); break;
    case CMD_SHOW_PROGRAM_LOCATION: RaiseNumberedAlert(hwnd, ALERT_PROGRAM_LOCATION); break;
    case CMD_REBUILD_LETTERING: Rebuild(hwnd, instance); break;
    case CMD_INSERT_MODE_ON: gInsertMode = 1; break;
    case CMD_CLEAN_UP_STITCHES:
      // Set before the clean-up, which takes no arguments and so must find the count in the
      // global.
      gStitchCount = gRecordCount;
      CleanUpStitchList();
      MoveDesignToOrigin();
      UpdateMenuState(MENU_NO_SELECTION);
      Invalidate(hwnd);
      break;
    case CMD_REDO:
      // Undo and redo are refused in insert mode, where gInsertNextOffset points into the list and
      // a restored design could move what it refers to.
      if (gInsertMode < 1) RedoDesign();
      Invalidate(hwnd);
      break;
    case CMD_CANCEL_ROTATION: gDesignRotation = ROT_NONE; break;
    case CMD_DESELECT:
      // The repaint is only queued here; WM_PAINT arrives after the handler returns and sees the
      // cleared selection. Clearing gSelectionFirst is enough, as the guard tests it first.
      Invalidate(hwnd);
      gSelectStepMode = 0;
      gSelectionFirst = 0;
      break;
    case CMD_TOGGLE_INSERT: ToggleInsert(); break;
    case CMD_CLEAR_SELECTION: gSelectionFirst = gSelectionLast = 0; break;
    case CMD_SELECT_AT_POINT: SelectAtLastClickPoint(hwnd); break;
    case CMD_JOIN_FOLLOWING_SATIN:
      Guarded(true, [&] {
        JoinWithFollowingSatin(hwnd);
        Invalidate(hwnd);
      });
      break;
    case CMD_SWAP_COLUMN_SIDES:
      Guarded(true, [&] {
        SwapColumnSides();
        Invalidate(hwnd);
      });
      break;
    case CMD_LINK_CONNECTORS:
      LinkConnectorEndpoints();
      Invalidate(hwnd);
      break;
    case CMD_CLOSE_TO_START: CloseToStart(hwnd); break;
    case CMD_RECENTRE_ORIGIN:
      RecentreDesignOrigin(hwnd, 0);
      gMagnifierDone = 1;
      gSelectStepMode = 0;
      gSelectionFirst = 0;
      if (gGridShown == 1) gGridShown = 2;
      Invalidate(hwnd);
      break;
    case CMD_REGENERATE_SELECTED: Guarded(true, [&] { RegenerateSelected(hwnd); }); break;
    case CMD_TOGGLE_TEMPLATE:
      UpdateMenuState(MENU_TOGGLE_TEMPLATE);
      Invalidate(hwnd);
      break;
    case CMD_REFRESH_MENU:
      if (!SelectionGuardHolds()) UpdateMenuState(MENU_NO_SELECTION);
      break;
    case CMD_TOGGLE_GRID:
      UpdateMenuState(MENU_TOGGLE_GRID);
      Invalidate(hwnd);
      break;
    case CMD_TOGGLE_STITCH_VIEW: ToggleStitchView(hwnd); break;
    case CMD_ROTATE_90:
      Guarded(true, [&] {
        RotateDesign90();
        Invalidate(hwnd);
        UpdateMenuState(MENU_NO_SELECTION);
      });
      break;
    case CMD_DUPLICATE:
      Guarded(false, [&] {
        DuplicateSelection();
        Invalidate(hwnd);
        UpdateMenuState(MENU_NO_SELECTION);
      });
      break;
    case CMD_COLOUR_GROUP: ColourGroup(hwnd); break;
    case CMD_SELECT_NEXT: SelectNext(hwnd); break;
    case CMD_SELECT_PREVIOUS: SelectPrevious(hwnd); break;
    case CMD_SORT_BY_COLOUR: SortByColour(hwnd); break;
    case CMD_SELECT_NONE:
      gMagnifierDone = 1;
      Invalidate(hwnd);
      gSelectStepMode = 0;
      gSelectionFirst = 0;
      UpdateMenuState(MENU_NO_SELECTION);
      break;
    case CMD_WALK_TOOL:
    case CMD_SATIN_TOOL:
    case CMD_STIEL_TOOL:
    case CMD_RADIAL_TOOL:
    case CMD_JUMP_TOOL:
    case CMD_JUMP_TRIM_TOOL:
    case CMD_BEAN_TOOL: RunDrawingTool(hwnd, id); break;
    case CMD_COLOUR_CHANGE_NEXT:
      // Set in the template, so the next object made from it carries the colour change unless
      // something resets the word first, as CloseToStart does.
      SetNewObjectWord(REC_COLOUR_CHANGE, 1);
      UpdateMenuState(MENU_GREY_MIRROR_LETTERING);
      break;
    case CMD_TOGGLE_SAVE_ANSWER: gSaveQueryAnswer = gSaveQueryAnswer != 1 ? 1 : 0; break;
    case CMD_RULER:
      gMagnifierDone = 0;
      RunRulerTool(hwnd);
      break;
    case CMD_ZOOM_100:
    case CMD_ZOOM_200:
    case CMD_ZOOM_400:
    case CMD_ZOOM_800:
    case CMD_ZOOM_1600:
    case CMD_ZOOM_50:
    case CMD_ZOOM_25:
    case CMD_ZOOM_12: Zoom(hwnd, id); break;
    case CMD_MARK_INSERT_POINT:
      // Marks the number the next object will get, so that CMD_SELECT_FROM_MARK can select
      // everything added since. With a mark of 6 and three new objects the range is 6 to 8; with
      // none it is 6 to 5, which the selection guard refuses.
      gMarkObjectNumber = static_cast<int16_t>(TemplateNumber());
      gLetteringCharCount = 0;
      break;
    case CMD_SELECT_FROM_MARK:
      gSelectionFirst = gMarkObjectNumber;
      gSelectionLast = static_cast<int16_t>(TemplateNumber() - 1);
      break;
    case CMD_SET_LOAD_RESULT: gLoadResult = 1; break;
    case CMD_APPLY_PART_TRANSFORMS:
      gSelectionFirst = gSelectionLast = 0;
      // Must precede BuildLettering, so that the rebuilt lettering includes the transforms.
      ApplyPartTransforms();
      BuildLettering(hwnd, instance);
      Invalidate(hwnd);
      break;
    case CMD_ENVELOPE_1:
    case CMD_ENVELOPE_2:
    case CMD_ENVELOPE_3:
    case CMD_ENVELOPE_4: Guarded(true, [&] { EnvelopeCommand(hwnd, id); }); break;
    case CMD_OPEN_DESIGN: OpenDesignFile(hwnd); break;
    case CMD_TOGGLE_LONG_STITCH: ToggleLongStitches(hwnd); break;
    case CMD_TOGGLE_GLYPH_TRIMS:
      gLayoutTarget = LAYOUT_TEXT;
      // Any value other than 1 counts as off and becomes 1. The lettering is rebuilt at once,
      // because the flag alone does not change objects already made.
      gKeepGlyphTrims = gKeepGlyphTrims == 1 ? 0 : 1;
      BuildLettering(hwnd, instance);
      Invalidate(hwnd);
      break;
    case CMD_SELECT_ALL: SelectAll(hwnd); break;
    case CMD_UNDO:
      if (gInsertMode < 1) UndoDesign();
      Invalidate(hwnd);
      break;
    case CMD_TOGGLE_SLOW_SPEED: ToggleSlowSpeed(hwnd); break;
    case CMD_PRINT:
      PrintDesign(hwnd, instance);
      MessageBeep(0);
      gFileDone = 0;
      break;

    // A command handled by HandleDigitizingCommand still needs its case in this list; without one
    // it would fall to the default and be dropped.
    case CMD_FILL_TOOL:
    case CMD_COMPLEX_FILL_TOOL:
    case CMD_CIRCLE_TOOL:
    case CMD_LACE_TOOL:
    case CMD_HOLE_TOOL:
    case CMD_STITCH_PARAMS:
    case CMD_OBJECT_PARAMS:
    case CMD_AUTO_BORDER:
    case CMD_FILL_STITCH_PARAMS:
    case CMD_GROUP_EDIT:
    case CMD_SCALE_DESIGN:
    case CMD_FILL_PATTERNS:
    case CMD_DUPLICATE_RANGE:
    case CMD_ALPHABET_SKELETON:
    case CMD_LACE_LIBRARY:
    case CMD_WALK_PARAMS:
    case CMD_BEAN_PARAMS:
    case CMD_JUMP_PARAMS:
    case CMD_LACE_PARAMS:
    case CMD_LIQUID_PARAMS:
    case CMD_COLUMN_PARAMS:
    case CMD_RADIAL_PARAMS:
    case CMD_SATIN_PARAMS:
    case CMD_SELECT_IN_ANY_LAYER:
    case CMD_SELECT_OUTLINE_AT_POINT: HandleDigitizingCommand(id, hwnd, instance); break;


    // Picture tracing, the stitch recogniser, glyph editing and insertion after an object.
    case CMD_OPEN_TRACE_PICTURE: OpenTracePictureCommand(hwnd); break;
    case CMD_AUTO_TRACE: TracePictureCommand(hwnd, instance); break;
    case CMD_RECOGNISE_STITCHES: ConvertStitchesToObjectsCommand(hwnd, instance); break;
    case CMD_EDIT_GLYPH: EditGlyphCommand(hwnd, instance); break;
    case CMD_STORE_GLYPH: StoreGlyphCommand(hwnd); break;
    case CMD_ALIGN_GLYPH_CONNECTIONS: AlignGlyphConnectionsCommand(hwnd); break;
    case CMD_INSERT_AFTER: InsertAfterCommand(hwnd, instance); break;
    default: break;
  }
}
