// The main window's handling of WM_COMMAND: the tests it runs one after the other for every
// command, each for one group of panel controls, and the layouts they end with.
#pragma once
#include "platform/win_types.h"

// One WM_COMMAND as it passes the tests. A test may rewrite wParam or lParam so that a later
// test of the same pass takes the message; `control` and `code` follow such a rewrite.
struct PanelCommand {
  HWND hwnd;
  WPARAM wParam;
  LPARAM lParam;
  int control;  // the ControlId whose handle lParam is, or -1
  UINT code;    // the notification code (the high word of wParam)
};

// How the pass goes on after a test.
enum CommandFlow { FLOW_NEXT, FLOW_DONE, FLOW_DEFAULT };

PanelCommand MakePanelCommand(HWND hwnd, WPARAM wParam, LPARAM lParam);
// Points the command at another control with another notification code.
void RedirectPanelCommand(PanelCommand* c, int control, UINT code);
// The ControlId of a panel control's handle; -1 for a null handle or one the panel does not hold.
int PanelControlOf(HWND control);

// The layouts every change of a lettering parameter ends with: the text, the motif, or the
// part gLayoutTarget names; each invalidates the window unless told not to.
void LayOutText(HWND hwnd);
void LayOutMotif(HWND hwnd);
void LayOutAgain(HWND hwnd, bool invalidate = true);
// Stores `number` in gAlertNumber and shows the numbered alert.
void RaiseNumberedAlert(HWND hwnd, int number);
// A pending design rotation is dropped and the chosen alphabet's text and the chosen motif
// are laid out again (no invalidation).
void CancelDesignRotation(HWND hwnd);

// The tests, in the order the pass runs them.
CommandFlow GuardLetteringPanel(const PanelCommand& c);
void TrackLetterFocus(const PanelCommand& c);
void HandleAlphabetList(PanelCommand* c);
void HandleMotifLists(const PanelCommand& c);
// Makes pack i of the motif list the chosen pack, as picking it does, without a layout.
void ChooseMotifPack(int i);
void HandleStyleList(PanelCommand* c);
void HandleUnitsList(const PanelCommand& c);
void HandleValueFields(const PanelCommand& c);
CommandFlow HandleLetteringText(PanelCommand* c);
void HandleStyleButtons(const PanelCommand& c);
void HandleNudgesAndParts(const PanelCommand& c);
void HandleReset(const PanelCommand& c);
void HandleSaveButton(const PanelCommand& c);
void HandleSystemButtons(const PanelCommand& c);
void HandleLayerButtons(const PanelCommand& c);
void HandleStitchRadiosAndChecks(const PanelCommand& c);
void HandleSwatchesAndTabs(const PanelCommand& c);

// The commands the main window handles itself.
void LoadChosenAlphabet(HWND hwnd);
// Merges every layer, tidies the merged design and saves it as a design file.
void SaveDesignFile(HWND hwnd);
// The last point of the last object of gDesign := the start jump's first point.
void CloseDesignToStart();
// The Save button: every layer merged and tidied, the format and sizing dialogs, the machine
// file written; the current layer laid out again afterwards. Cancel in the sizing dialog
// writes nothing.
void RunSaveSequence(HWND hwnd);
// "Hi Res": every layer laid out at three times its density, merged and saved as a picture.
void SaveHighResolutionPicture(HWND hwnd);
// The colour-sequence dialog, then the window's background in palette colour 28.
void ShowColourSequence(HWND hwnd);

// Fields shown in the current unit: "%#1.2f" of a size held in 1/100 inch (letter and motif
// size) and of the grid held in 1/1000 inch.
void ShowSizeField(HWND field, int hundredths);
void ShowGridField();
