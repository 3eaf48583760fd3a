// The commands of the menu bar, menu by menu, with their labels and whether they are built.
#include "shell/command_table.h"

#include "shell/command_handler.h"

// Holds the menu bar as plain data and answers lookups by command id. Each line of the table names
// its own group, and the id alone tells the kind of line: positive for a command, 0 for a
// separator, negative for a popup, so -GROUP_ZOOM (-3) is the View line that stands for the zoom
// levels further down. The titles are indexed by MenuGroup, so their order must follow the enum,
// and a new group needs its title in the same position. FindCommandEntry searches the table and
// CommandIsBuilt rests on it. The data is constant, so the lookups need no set-up.
const char* const gMenuTitles[GROUP_COUNT] = {"File", "Edit", "View", "Zoom", "Lettering", "Digitize", "Help"};

// clang-format off
const CommandEntry gCommandTable[] = {
    {CMD_NEW_DESIGN, GROUP_FILE, "New design", true},
    {CMD_NEW_DESIGN_2, GROUP_FILE, "Clear design", true},
    {CMD_OPEN_DESIGN, GROUP_FILE, "Open design file...", true},
    {CMD_SAVE_DESIGN, GROUP_FILE, "Save design file\tCtrl+Alt+P", true},
    {0, GROUP_FILE, "", true},
    {CMD_IMPORT_STITCH_FILE, GROUP_FILE, "Import stitch file...", true},
    {CMD_OPEN_TRACE_PICTURE, GROUP_FILE, "Open picture for tracing...", true},
    {CMD_REBUILD_LETTERING, GROUP_FILE, "Rebuild lettering", true},
    {CMD_LOAD_ALPHABET, GROUP_FILE, "Load chosen alphabet", true},
    {CMD_SET_LOAD_RESULT, GROUP_FILE, "Mark file loaded", true},
    {CMD_TOGGLE_SAVE_ANSWER, GROUP_FILE, "Toggle save answer", true},
    {0, GROUP_FILE, "", true},
    {CMD_PRINT, GROUP_FILE, "Print...\tCtrl+P", true},
    {CMD_PRINT_ALL_LAYERS, GROUP_FILE, "Save high-resolution picture...", true},
    {0, GROUP_FILE, "", true},
    {CMD_QUIT, GROUP_FILE, "Exit", true},

    {CMD_UNDO, GROUP_EDIT, "Undo\tCtrl+Z", true},
    {CMD_REDO, GROUP_EDIT, "Redo\tAlt+Z", true},
    {0, GROUP_EDIT, "", true},
    {CMD_SELECT_ALL, GROUP_EDIT, "Select all\tCtrl+Q", true},
    {CMD_SELECT_NEXT, GROUP_EDIT, "Select next\tAlt+N", true},
    {CMD_SELECT_PREVIOUS, GROUP_EDIT, "Select previous\tAlt+P", true},
    {CMD_SELECT_AT_POINT, GROUP_EDIT, "Select at point\tAlt+F", true},
    {CMD_SELECT_FROM_MARK, GROUP_EDIT, "Select from mark\tAlt+V", true},
    {CMD_MARK_INSERT_POINT, GROUP_EDIT, "Mark insertion point", true},
    {CMD_DESELECT, GROUP_EDIT, "Deselect\tCtrl+V", true},
    {CMD_SELECT_NONE, GROUP_EDIT, "Select none", true},
    {CMD_CLEAR_SELECTION, GROUP_EDIT, "Clear selection", true},
    {CMD_REFRESH_MENU, GROUP_EDIT, "Refresh menu", true},
    {CMD_SELECT_IN_ANY_LAYER, GROUP_EDIT, "Select in any layer", true},
    {CMD_SELECT_OUTLINE_AT_POINT, GROUP_EDIT, "Select outline at point", true},
    {CMD_SELECT_BY_NUMBERS, GROUP_EDIT, "Select by numbers...", true},
    {0, GROUP_EDIT, "", true},
    {CMD_TOGGLE_INSERT, GROUP_EDIT, "Insert\tAlt+I", true},
    {CMD_INSERT_MODE_ON, GROUP_EDIT, "Insert mode on", true},
    {CMD_INSERT_AFTER, GROUP_EDIT, "Insert after object...", true},
    {0, GROUP_EDIT, "", true},
    {CMD_EDIT_STITCHES, GROUP_EDIT, "Edit points\tAlt+E", true},
    {CMD_SPLIT_OBJECT, GROUP_EDIT, "Split object\tAlt+C", true},
    {CMD_DELETE_POINTS, GROUP_EDIT, "Delete points\tCtrl+X", true},
    {CMD_JOIN_FOLLOWING_SATIN, GROUP_EDIT, "Join with following satin", true},
    {CMD_SWAP_COLUMN_SIDES, GROUP_EDIT, "Swap column sides", true},
    {CMD_REGENERATE_SELECTED, GROUP_EDIT, "Regenerate selected\tAlt+W", true},
    {CMD_ROTATE_90, GROUP_EDIT, "Rotate 90 degrees", true},
    {CMD_MIRROR_VERTICAL, GROUP_EDIT, "Mirror vertically", true},
    {TOOL_BLOCK_ROTATE_COMMAND, GROUP_EDIT, "Rotate block", true},
    {CMD_DUPLICATE, GROUP_EDIT, "Duplicate", true},
    {CMD_DUPLICATE_RANGE, GROUP_EDIT, "Duplicate objects", true},
    {CMD_COPY_OBJECTS, GROUP_EDIT, "Copy objects\tCtrl+Ins", true},
    {CMD_PASTE_OBJECTS, GROUP_EDIT, "Paste objects\tShift+Ins", true},
    {0, GROUP_EDIT, "", true},
    {CMD_CLOSE_TO_START, GROUP_EDIT, "Close to start", true},
    {CMD_LINK_CONNECTORS, GROUP_EDIT, "Link connectors\tAlt+K", true},
    {CMD_CLEAN_UP_STITCHES, GROUP_EDIT, "Clean up stitches", true},
    {CMD_RECENTRE_ORIGIN, GROUP_EDIT, "Recentre origin", true},
    {CMD_SORT_BY_COLOUR, GROUP_EDIT, "Sort by colour", true},
    {CMD_COLOUR_CHANGE_NEXT, GROUP_EDIT, "Colour change before next object", true},
    {CMD_CHANGE_STITCH_TYPE, GROUP_EDIT, "Change stitch type...", true},
    {CMD_GROUP_EDIT, GROUP_EDIT, "Group edit...", true},
    {CMD_SCALE_DESIGN, GROUP_EDIT, "Scale design...", true},

    {-GROUP_ZOOM, GROUP_VIEW, "Zoom", true},
    {CMD_TOGGLE_STITCH_VIEW, GROUP_VIEW, "Show outlines\tAlt+T", true},
    {CMD_TOGGLE_GRID, GROUP_VIEW, "Remove grid", true},
    {CMD_TOGGLE_TEMPLATE, GROUP_VIEW, "Show template", true},
    {CMD_COLOUR_GROUP, GROUP_VIEW, "Show color group", true},
    {CMD_COLOUR_SEQUENCE, GROUP_VIEW, "Colour sequence...", true},
    {CMD_COLOUR_SEQUENCE_INFO, GROUP_VIEW, "Colour sequence sheet...", true},
    {0, GROUP_VIEW, "", true},
    {CMD_TOGGLE_SLOW_SPEED, GROUP_VIEW, "Set Slow Speed\tCtrl+D", true},
    {CMD_TOGGLE_LONG_STITCH, GROUP_VIEW, "Long stitches\tCtrl+S", true},

    {CMD_ZOOM_12, GROUP_ZOOM, "12.5 %", true},
    {CMD_ZOOM_25, GROUP_ZOOM, "25 %", true},
    {CMD_ZOOM_50, GROUP_ZOOM, "50 %", true},
    {CMD_ZOOM_100, GROUP_ZOOM, "100 %", true},
    {CMD_ZOOM_200, GROUP_ZOOM, "200 %", true},
    {CMD_ZOOM_400, GROUP_ZOOM, "400 %", true},
    {CMD_ZOOM_800, GROUP_ZOOM, "800 %", true},
    {CMD_ZOOM_1600, GROUP_ZOOM, "1600 %", true},

    {CMD_ENVELOPE_1, GROUP_LETTERING, "Envelope 1", true},
    {CMD_ENVELOPE_2, GROUP_LETTERING, "Envelope 2", true},
    {CMD_ENVELOPE_3, GROUP_LETTERING, "Envelope 3", true},
    {CMD_ENVELOPE_4, GROUP_LETTERING, "Envelope 4", true},
    {CMD_MIRROR_LETTERING, GROUP_LETTERING, "Mirror lettering\tAlt+H", true},
    {CMD_APPLY_PART_TRANSFORMS, GROUP_LETTERING, "Apply part transforms\tAlt+U", true},
    {CMD_MOVE_PART, GROUP_LETTERING, "Move parts with the mouse\tAlt+M", true},
    {CMD_TOGGLE_GLYPH_TRIMS, GROUP_LETTERING, "Glyph trims\tCtrl+T", true},
    {CMD_CANCEL_ROTATION, GROUP_LETTERING, "Cancel rotation\tCtrl+C", true},
    {0, GROUP_LETTERING, "", true},
    {CMD_EDIT_GLYPH, GROUP_LETTERING, "Edit glyph...", true},
    {CMD_STORE_GLYPH, GROUP_LETTERING, "Store glyph and save...", true},
    {CMD_ALIGN_GLYPH_CONNECTIONS, GROUP_LETTERING, "Align connection points", true},
    {CMD_ALPHABET_SKELETON, GROUP_LETTERING, "Alphabet creation sizing...", true},

    {CMD_WALK_TOOL, GROUP_DIGITIZE, "Walk", true},
    {CMD_SATIN_TOOL, GROUP_DIGITIZE, "Satin", true},
    {CMD_STIEL_TOOL, GROUP_DIGITIZE, "Column", true},
    {CMD_RADIAL_TOOL, GROUP_DIGITIZE, "Radial", true},
    {CMD_BEAN_TOOL, GROUP_DIGITIZE, "Bean", true},
    {CMD_JUMP_TOOL, GROUP_DIGITIZE, "Jump", true},
    {CMD_JUMP_TRIM_TOOL, GROUP_DIGITIZE, "Jump with trim", true},
    {CMD_RULER, GROUP_DIGITIZE, "Ruler", true},
    {CMD_FILL_TOOL, GROUP_DIGITIZE, "Fill", true},
    {CMD_COMPLEX_FILL_TOOL, GROUP_DIGITIZE, "Complex fill", true},
    {CMD_HOLE_TOOL, GROUP_DIGITIZE, "Hole", true},
    {CMD_CIRCLE_TOOL, GROUP_DIGITIZE, "Circle...", true},
    {CMD_LACE_TOOL, GROUP_DIGITIZE, "Lace", true},
    {0, GROUP_DIGITIZE, "", true},
    {CMD_AUTO_TRACE, GROUP_DIGITIZE, "Trace picture", true},
    {CMD_RECOGNISE_STITCHES, GROUP_DIGITIZE, "Convert stitches to objects", true},
    {CMD_AUTO_BORDER, GROUP_DIGITIZE, "Automatic border...", true},
    {0, GROUP_DIGITIZE, "", true},
    {CMD_STITCH_PARAMS, GROUP_DIGITIZE, "Stitch parameters...", true},
    {CMD_OBJECT_PARAMS, GROUP_DIGITIZE, "Object parameters...", true},
    {CMD_FILL_STITCH_PARAMS, GROUP_DIGITIZE, "Fill stitch parameters...", true},
    {CMD_FILL_PATTERNS, GROUP_DIGITIZE, "Fill patterns...", true},
    {CMD_LACE_LIBRARY, GROUP_DIGITIZE, "Lace library...", true},
    {0, GROUP_DIGITIZE, "", true},
    {CMD_SATIN_PARAMS, GROUP_DIGITIZE, "Satin parameters...", true},
    {CMD_COLUMN_PARAMS, GROUP_DIGITIZE, "Column parameters...", true},
    {CMD_RADIAL_PARAMS, GROUP_DIGITIZE, "Radial parameters...", true},
    {CMD_WALK_PARAMS, GROUP_DIGITIZE, "Walk parameters...", true},
    {CMD_BEAN_PARAMS, GROUP_DIGITIZE, "Bean parameters...", true},
    {CMD_JUMP_PARAMS, GROUP_DIGITIZE, "Jump parameters...", true},
    {CMD_LACE_PARAMS, GROUP_DIGITIZE, "Lace parameters...", true},
    {CMD_LIQUID_PARAMS, GROUP_DIGITIZE, "Liquid fill parameters...", true},

    {CMD_SHOW_PROGRAM_LOCATION, GROUP_HELP, "Program location\tCtrl+L", true},
};
// clang-format on

const int gCommandTableCount = static_cast<int>(sizeof gCommandTable / sizeof gCommandTable[0]);

// Walks the table from the top and returns the address of the first line that carries the id, so
// if two lines shared an id, the later one could not be reached from here. The pointer leads into
// the constant table itself: it stays valid for the whole run and must not be freed. Null is an
// ordinary answer for an id that has no menu line, and callers have to test for it before they
// read a field.
const CommandEntry* FindCommandEntry(int id) {
  // Separators and popups keep their 0 and negative ids in the same column as the commands, so a
  // plain search would match them. Without this test an id of 0 would return the first separator
  // of the File menu, and -3 would return the Zoom popup of the View menu. Both lines have built
  // set to true and would pass for working commands in CommandIsBuilt.
  if (id <= 0) return nullptr;
  // The count comes from the size of the array, so a line added to the table is searched without
  // further change. The search is linear and puts no demand on the order of the lines: they can
  // follow the menus instead of the ids.
  for (int i = 0; i < gCommandTableCount; ++i)
    if (gCommandTable[i].id == id) return &gCommandTable[i];
  return nullptr;
}

// Looks up the line and reads its flag, so the answer is false both for an id without a line and
// for a line whose flag is off. At present every line of the table has the flag on, and the result
// therefore depends only on whether a positive id has a line.
bool CommandIsBuilt(int id) {
  const CommandEntry* entry = FindCommandEntry(id);
  // The null test must come first: && stops there for an id the table does not hold, such as 0 or
  // a negative id, and the flag is not read through a null pointer.
  return entry != nullptr && entry->built;
}
