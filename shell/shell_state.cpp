// Definitions of the shell globals and their start-up values.
#include "shell/shell_globals.h"

#include <cstring>

#include "shell/colour_sequence_info_dialog.h"
#include "shell/menu_state.h"

// Gives the shell's shared globals their storage and puts them, along with some state defined
// elsewhere, at their start-up values. Everything defined here is zero when the program loads, so
// the values that must not be zero, gPaintEnabled and the three combo ids, are right only once
// SetShellStartupDefaults has run. That function forgets window handles without destroying
// anything, so it belongs before the controls are created or after they are gone.
HWND gMainWindow;
// Neither instance handle is touched by SetShellStartupDefaults; both keep their values through a
// reset.
HINSTANCE gInstance;
HINSTANCE gInstanceCopy;
HACCEL gAccelerators;
HCURSOR gViewCursor;
HMENU gMenu;
HWND gNoPaintWindow;
HWND gNoPaintWindow2;

HWND gControls[CONTROL_SLOTS];
HWND gStyleCombo;
HWND gLetterSizeEdit, gGridSizeEdit, gBoldnessEdit, gLetterWidthEdit, gKerningEdit, gDensityPercentEdit,
    gMotifSizeEdit, gMotifWidthEdit;
HWND gLetter1Edit, gLetter2Edit, gLetter3Edit;
HWND gDrawRadio, gInitialsRadio, gNamesEdit, gNamesRadio;
HWND gClickDragCheck, gFlipHorizCheck, gFlipVertCheck, gRotateCheck;
HWND gMotifPartRadio, gMonoNamePartRadio, gSecondNamePartRadio;
HWND gAllLayersButton;
HWND gSatinRadio, gFillRadio, gUnderlayRadio;
HWND gLengthValue, gHeightValue, gStitchCountValue, gScalingValue;
HWND gColourSwatches[COLOUR_SWATCH_COUNT];
HWND gBackgroundSwatch;
HWND gLayerTabs[LAYER_TAB_SLOTS];
int16_t gAlphabetComboId, gMotifComboId, gMotifVariantComboId;
// Left out of the reset on purpose: clearing these handles would lose the fonts before they could
// be deleted.
HFONT gPanelFonts[PANEL_FONT_SLOTS];

int16_t gStitchView;
uint16_t gPaintEnabled;
uint16_t gModeChoice;
uint16_t gSaveInProgress;
int16_t gSaveQueryAnswer;
int16_t gMarkObjectNumber;
uint32_t gLayerStitchCounts[VIEW_LAYER_SLOTS];
uint16_t gPaintGenerationStatus;
int16_t gFocusedLetter;

// Handles of a window that is gone are cleared; fonts are the panel's to delete.
void SetShellStartupDefaults() {
  gMainWindow = nullptr;
  gAccelerators = nullptr;
  gViewCursor = nullptr;
  gMenu = nullptr;
  gNoPaintWindow = gNoPaintWindow2 = nullptr;
  // sizeof covers the whole array because its bound is part of the declaration; on a pointer it
  // would clear only a few bytes.
  std::memset(gControls, 0, sizeof gControls);
  gStyleCombo = nullptr;
  gLetterSizeEdit = gGridSizeEdit = gBoldnessEdit = gLetterWidthEdit = gKerningEdit = gDensityPercentEdit =
      gMotifSizeEdit = gMotifWidthEdit = nullptr;
  gLetter1Edit = gLetter2Edit = gLetter3Edit = nullptr;
  gDrawRadio = gInitialsRadio = gNamesEdit = gNamesRadio = nullptr;
  gClickDragCheck = gFlipHorizCheck = gFlipVertCheck = gRotateCheck = nullptr;
  gMotifPartRadio = gMonoNamePartRadio = gSecondNamePartRadio = nullptr;
  gAllLayersButton = nullptr;
  gSatinRadio = gFillRadio = gUnderlayRadio = nullptr;
  gLengthValue = gHeightValue = gStitchCountValue = gScalingValue = nullptr;
  std::memset(gColourSwatches, 0, sizeof gColourSwatches);
  gBackgroundSwatch = nullptr;
  std::memset(gLayerTabs, 0, sizeof gLayerTabs);
  gAlphabetComboId = CTL_ALPHABET_COMBO;
  gMotifComboId = CTL_MOTIF_COMBO;
  gMotifVariantComboId = CTL_MOTIF_VARIANT_COMBO;
  gStitchView = 0;
  // At 0 a paint message only validates, so the view would stay undrawn.
  gPaintEnabled = 1;
  gModeChoice = 0;
  gSaveInProgress = 0;
  gSaveQueryAnswer = 0;
  gMarkObjectNumber = 0;
  std::memset(gLayerStitchCounts, 0, sizeof gLayerStitchCounts);
  gPaintGenerationStatus = 0;
  gFocusedLetter = 0;
  gMeasuredLength = 0.0f;
  // This also zeroes lStructSize, which must be filled in again before the block is passed to
  // PrintDlg.
  gPrintDialog = PRINTDLG{};
  gPrintNoCentreLines = 0;
  ResetCommandStates();
  ResetColourDialogState();
  ResetColourSequenceInfo();
}
