// The parameter dialogs of the object types. Each edits the selected object when it is of the
// dialog's type, else the defaults of the next object of that type; invalid entries (0 or
// less, past a record word's range, not a number) take the replacement of their field.
#pragma once
#include "platform/win_types.h"

INT_PTR WalkParamsDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR BeanParamsDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR JumpParamsDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR LaceParamsDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR LiquidFillParamsDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR ColumnParamsDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR RadialParamsDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR SatinParamsDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// Opens the parameter dialog of an object type on `owner` (IDD_WALKPARAM, IDD_SATINPARAM ...)
// with its procedure; the view is redrawn afterwards. Nothing for a type without a dialog.
void RunObjectParamsDialog(HWND owner, uint16_t type);

// IDD_CIRCLESTITCH: the kind of circle in the template's type (walk preset; fill, walk or
// column). Ends with 1 for OK and 0 for Cancel, which also clears the selection.
INT_PTR CircleStitchDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
// IDD_AUTOSTIEL and IDD_AUTOSTIEL1: the border choice in gAlertNumber (-1 single walk, -2
// double walk, -3 bean, or for a column border its width with the density in gAlertDetail);
// the default choice is a single walk (a column in IDD_AUTOSTIEL1). Ends with 1 for OK and 0
// for Cancel, which also clears the selection.
INT_PTR AutoBorderDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
// IDD_LACEOBJECTS: browses the lace library's designs in a preview and sets gLacePattern
// (and the selected lace object's design on OK). The number stays within the library.
INT_PTR LaceDesignsDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
// Draws lace design gLacePattern in the dialog's preview frame; -1 (with gLacePattern set to
// the last design) when the library has no design of that number, else 0.
int DrawLacePreview(HWND dialog);
