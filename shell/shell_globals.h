// Globals of the application shell: the main window and its instance, the panel's control
// handles and fonts, the design view's paint state, the magnifier and grid modes, and the
// per-layer stitch counts of the last paint.
#pragma once
#include <cstdint>

#include "platform/common_dialogs.h"
#include "platform/win_types.h"
#include "shell/panel.h"

constexpr int VIEW_LAYER_SLOTS = 51;  // stitch counts of layers 0..50 (entry 0 unused)
constexpr int PANEL_FONT_SLOTS = 5;   // F1..F4 at 1..4; 0 is the system font

extern HWND gMainWindow;
extern HINSTANCE gInstance;      // taken from the creation data of the main window
extern HINSTANCE gInstanceCopy;  // the instance WinMain was started with
extern HACCEL gAccelerators;
extern HCURSOR gViewCursor;      // the cursor the view shows
extern HMENU gMenu;              // the menu the menu states act on; the window has none
// Windows whose paint messages only validate (a long operation runs in them).
extern HWND gNoPaintWindow;
extern HWND gNoPaintWindow2;

// Every panel control at the index of its ControlId; a later control with the same id wins.
extern HWND gControls[CONTROL_SLOTS];
extern HWND gStyleCombo;
extern HWND gLetterSizeEdit, gGridSizeEdit, gBoldnessEdit, gLetterWidthEdit, gKerningEdit, gDensityPercentEdit,
    gMotifSizeEdit, gMotifWidthEdit;
extern HWND gLetter1Edit, gLetter2Edit, gLetter3Edit;
extern HWND gDrawRadio, gInitialsRadio, gNamesEdit, gNamesRadio;
extern HWND gClickDragCheck, gFlipHorizCheck, gFlipVertCheck, gRotateCheck;
extern HWND gMotifPartRadio, gMonoNamePartRadio, gSecondNamePartRadio;
extern HWND gAllLayersButton;
extern HWND gSatinRadio, gFillRadio, gUnderlayRadio;
extern HWND gLengthValue, gHeightValue, gStitchCountValue, gScalingValue;
extern HWND gColourSwatches[COLOUR_SWATCH_COUNT];
extern HWND gBackgroundSwatch;
extern HWND gLayerTabs[LAYER_TAB_SLOTS];
extern int16_t gAlphabetComboId, gMotifComboId, gMotifVariantComboId;
extern HFONT gPanelFonts[PANEL_FONT_SLOTS];

// 1 while a paint regenerates and draws the layers, -1 after a paint, 0 in the outline view.
extern int16_t gStitchView;
// 0 while the colour-chart dialog is open: a paint message then only validates.
extern uint16_t gPaintEnabled;
// 1 while the grid centre is being moved (the grid's lower lines then follow the scroll); in
// the sizing dialog the dimension typed: 1 width in, 2 height in, 3 width mm, 4 height mm, 0 none.
extern uint16_t gModeChoice;
// 1 only during the Save button's sequence.
extern uint16_t gSaveInProgress;
// The answer of the save question: 1 save, 0 do not save, -1 cancel.
extern int16_t gSaveQueryAnswer;
// The object number marked as the insertion point of lettering (Select from mark starts there).
extern int16_t gMarkObjectNumber;
// Stitch count of each layer at the last paint (index = layer).
extern uint32_t gLayerStitchCounts[VIEW_LAYER_SLOTS];
// The worst GenerationStatus of the layers the last paint regenerated.
extern uint16_t gPaintGenerationStatus;
// The initials field that holds the focus: 1, 2 or 3; 0 when none does.
extern int16_t gFocusedLetter;
// Length of the last segment measured by a tool's readout (inches, or millimetres in metric
// units; the ruler's three-point readout always gives inches).
extern float gMeasuredLength;
// Angle of that segment in degrees (the readouts' own word: the lettering rotation angle in
// gRotationAngle is saved with slots and styles and is never a readout).
extern float gMeasuredAngle;

// ---- Colour dialogs ----
constexpr int THREAD_CHART_COLOURS = 64;
// The chart of numbered thread colours: index k is thread number k + 1.
extern const COLORREF gThreadChart[THREAD_CHART_COLOURS];
// The colour the chart dialog leaves and its thread number (1..64 from the chart, 1 for a
// custom colour); the number is 0 unless a colour was picked and the dialog ended with OK.
extern COLORREF gPickedColour;
extern int16_t gPickedThreadNumber;
// The colour-dialog globals at their start-up values.
void ResetColourDialogState();

// The print dialog block every print shares, and 1 when the user wanted no centre lines.
extern PRINTDLG gPrintDialog;
extern uint16_t gPrintNoCentreLines;

// The shell globals at their start-up values.
void SetShellStartupDefaults();
