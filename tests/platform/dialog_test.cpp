// Modal dialogs from templates in dialog units, answered by script through the real input
// path: their procedures, results, owners, keyboard navigation, and message boxes.
#include <string>
#include <vector>

#include "tests/support/window/window_fixture.h"

namespace {

// Runs modal dialogs built from one template, and message boxes, and checks their results, focus
// order, placement and effect on the owner. A modal call returns only when its box has ended, so
// answers are queued with ScriptDialog or ScriptMessageBox beforehand. SizingProc logs events in
// gSeen and copies what it reads from the controls into the other globals, since the controls are
// gone by the time the test can look. SetUp resets this shared state and creates a new owner for
// each test.
std::vector<std::string> gSeen;
std::string gTypedAtChoice;
HWND gOwner = nullptr;
bool gOwnerEnabledDuringDialog = true;

// The order of the entries is the Tab order. The four numbers before the id are x, y, width and
// height in dialog units: edit 1393 lies at 10, 20 and measures 40 by 12.
const DialogItemTemplate kSizingItems[] = {
    {"STATIC", "N E W   S I Z E", SS_LEFT, 0, 10, 6, 80, 8, -1},
    {"EDIT", "", WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL, 0, 10, 20, 40, 12, 1393},
    {"BUTTON", "", BS_RADIOBUTTON | WS_TABSTOP, 0, 55, 20, 10, 10, 1399},
    {"EDIT", "", WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL, 0, 10, 36, 40, 12, 1394},
    {"BUTTON", "", BS_RADIOBUTTON | WS_TABSTOP, 0, 55, 36, 10, 10, 1400},
    {"BUTTON", "Rotate", BS_AUTOCHECKBOX | WS_TABSTOP, 0, 80, 20, 50, 10, 1603},
    {"COMBOBOX", "", CBS_DROPDOWNLIST | WS_TABSTOP | WS_VSCROLL, 0, 80, 36, 60, 60, 1500},
    {"BUTTON", "OK", BS_DEFPUSHBUTTON | WS_TABSTOP, 0, 20, 60, 50, 14, 1398},
    {"BUTTON", "Cancel", BS_PUSHBUTTON | WS_TABSTOP, 0, 80, 60, 50, 14, 1397},
};
// The closing 9 is the number of entries in kSizingItems and must change with them.
const DialogTemplate kSizing{"IDD_SIZINGDESIGN", 0, WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT, 0,
                             20, 20, 150, 80, "Design Sizing", "MS Sans Serif", 8, kSizingItems, 9};

INT_PTR SizingProc(HWND dlg, UINT msg, WPARAM wParam, LPARAM lParam) {
  switch (msg) {
    case WM_INITDIALOG:
      // In WM_INITDIALOG lParam is the last argument of DialogBoxParam, so 42 is logged as "init
      // 42".
      gSeen.push_back("init " + std::to_string(lParam));
      SetDlgItemText(dlg, 1393, "2.00 ");
      SetDlgItemText(dlg, 1394, "1.00 ");
      SendDlgItemMessage(dlg, 1500, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>("Tajima (dst)"));
      SendDlgItemMessage(dlg, 1500, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>("Melco (exp)"));
      SendDlgItemMessage(dlg, 1500, CB_SETCURSEL, 0, 0);
      // TRUE lets the dialog manager focus the first tab stop, which is where the first "focus
      // 1393" comes from.
      return TRUE;
    case WM_COMMAND: {
      int id = LOWORD(wParam), code = HIWORD(wParam);
      // Edits send this code; the radio buttons do not, so tabbing onto one leaves no entry.
      if (code == EN_SETFOCUS) gSeen.push_back("focus " + std::to_string(id));
      if (id == 1500 && code == CBN_SELCHANGE)
        gSeen.push_back("format " + std::to_string(SendDlgItemMessage(dlg, 1500, CB_GETCURSEL, 0, 0)));
      if (id == 1399 && code == BN_CLICKED) {
        CheckRadioButton(dlg, 1399, 1400, 1399);  // not automatic: the procedure marks it
        // Room for ten characters and the terminator.
        char text[11];
        GetDlgItemText(dlg, 1393, text, sizeof text);
        gTypedAtChoice = text;
        gOwnerEnabledDuringDialog = IsWindowEnabled(gOwner) != FALSE;
      }
      if (id == 1398) EndDialog(dlg, 99);
      // Escape arrives as IDCANCEL, an id no control in the template has, so it is handled beside
      // the Cancel button's own 1397.
      if (id == 1397 || id == IDCANCEL) EndDialog(dlg, 10);
      return TRUE;
    }
  }
  return FALSE;
}

INT_PTR EndsAtOnceProc(HWND dlg, UINT msg, WPARAM, LPARAM) {
  if (msg == WM_INITDIALOG) EndDialog(dlg, 0);
  return msg == WM_INITDIALOG ? TRUE : FALSE;
}

class DialogTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    gSeen.clear();
    gTypedAtChoice.clear();
    // Starts as true so that the check for a disabled owner fails if the radio click never reaches
    // SizingProc.
    gOwnerEnabledDuringDialog = true;
    RegisterDialogTemplate(&kSizing);
    gOwner = CreateTestWindow("Owner", DefWindowProc, 640, 480);
  }
};

TEST_F(DialogTest, ScriptSetsControlsByIdPressesAButtonAndGetsTheResult) {
  // The order matters: the text must be in the edit before the click on 1399 reads it, and the
  // click on 1398 comes last because it ends the dialog.
  ScriptDialog("IDD_SIZINGDESIGN", {StepSetText(1393, "3"), StepClick(1399), StepSelect(1500, 1), StepCheck(1603, 1),
                                    StepClick(1398)});
  INT_PTR result = DialogBoxParam(GetModuleHandle(nullptr), "IDD_SIZINGDESIGN", gOwner, SizingProc, 42);
  EXPECT_EQ(result, 99);
  EXPECT_EQ(gTypedAtChoice, "3");  // typed into the edit through keys, read when the radio was clicked
  EXPECT_FALSE(gOwnerEnabledDuringDialog);
  // The owner is enabled again by the time the call returns.
  EXPECT_TRUE(IsWindowEnabled(gOwner));
  EXPECT_EQ(gSeen.front(), "init 42");
  EXPECT_NE(std::find(gSeen.begin(), gSeen.end(), "format 1"), gSeen.end());
  ASSERT_FALSE(DialogRecords().empty());
  EXPECT_EQ(DialogRecords().back().name, "IDD_SIZINGDESIGN");
  EXPECT_EQ(DialogRecords().back().result, 99);
}

TEST_F(DialogTest, TabVisitsTabStopsInCreationOrderEnterAndEscapeAnswer) {
  // The first tab stop takes the focus; Tab and Shift+Tab walk the tab stops, wrapping.
  ScriptDialog("IDD_SIZINGDESIGN", {StepKey(VK_TAB), StepKey(VK_TAB), StepKey(VK_TAB), StepKey(VK_RETURN)});
  EXPECT_EQ(DialogBoxParam(GetModuleHandle(nullptr), "IDD_SIZINGDESIGN", gOwner, SizingProc, 0), 99);
  EXPECT_EQ(gSeen, (std::vector<std::string>{"init 0", "focus 1393", "focus 1394"}));

  gSeen.clear();
  ScriptDialog("IDD_SIZINGDESIGN", {StepKey(VK_ESCAPE)});
  EXPECT_EQ(DialogBoxParam(GetModuleHandle(nullptr), "IDD_SIZINGDESIGN", gOwner, SizingProc, 0), 10);

  // A dialog that ends in WM_INITDIALOG returns at once and is never shown.
  EXPECT_EQ(DialogBox(GetModuleHandle(nullptr), "IDD_SIZINGDESIGN", gOwner, EndsAtOnceProc), 0);
  // A template that was not registered gives -1, distinct from the 0 a procedure may pass to
  // EndDialog.
  EXPECT_EQ(DialogBox(GetModuleHandle(nullptr), "IDD_MISSING", gOwner, EndsAtOnceProc), -1);
}

TEST_F(DialogTest, ControlsArePlacedInDialogUnitsOfTheTemplateFont) {
  struct Probe {
    HWND dialog;
  } probe{};
  ScriptDialog("IDD_SIZINGDESIGN", {StepEnd(5)});
  // The procedure must convert to a plain function pointer, so the lambda can capture nothing and
  // reaches probe through this static pointer.
  static Probe* current;
  current = &probe;
  auto proc = [](HWND dlg, UINT msg, WPARAM, LPARAM) -> INT_PTR {
    if (msg == WM_INITDIALOG) {
      current->dialog = dlg;
      // The edit's template box as edges: right is 10 + 40, bottom is 20 + 12.
      RECT expect{10, 20, 50, 32};
      MapDialogRect(dlg, &expect);
      RECT got;
      GetWindowRect(GetDlgItem(dlg, 1393), &got);
      POINT origin{got.left, got.top};
      // GetWindowRect answers in screen coordinates, while the mapped rectangle is relative to the
      // dialog's client area.
      ScreenToClient(dlg, &origin);
      EXPECT_EQ(origin.x, expect.left);
      EXPECT_EQ(origin.y, expect.top);
      EXPECT_EQ(got.right - got.left, expect.right - expect.left);
      RECT client;
      GetClientRect(dlg, &client);
      RECT size{0, 0, 150, 80};
      MapDialogRect(dlg, &size);
      // The template's 150 by 80 describes the client area, so the caption and frame come on top
      // of it.
      EXPECT_EQ(client.right, size.right);
      EXPECT_EQ(client.bottom, size.bottom);
      EXPECT_GT(size.right, 150);  // an 8-point face is wider than one pixel per unit
    }
    return FALSE;
  };
  EXPECT_EQ(DialogBox(GetModuleHandle(nullptr), "IDD_SIZINGDESIGN", gOwner, proc), 5);
  // Shows that WM_INITDIALOG arrived, without which the checks inside the lambda would not have
  // run.
  EXPECT_NE(probe.dialog, nullptr);
  EXPECT_FALSE(IsWindow(probe.dialog));
}

TEST_F(DialogTest, MessageBoxesAnswerWithTheScriptedButton) {
  // Answers are used in the order they are queued: IDNO for the first box, IDOK for the second.
  ScriptMessageBox(IDNO);
  ScriptMessageBox(IDOK);
  EXPECT_EQ(MessageBox(gOwner, " Do you want center lines on the printout?", "Center Lines Dialog Alert", MB_YESNO), IDNO);
  EXPECT_EQ(MessageBox(gOwner, "Memory Allocation failure please restart the program", "Alert", MB_OK), IDOK);
  ASSERT_EQ(DialogRecords().size(), 2u);
  EXPECT_EQ(DialogRecords()[0].kind, "message box");
  EXPECT_EQ(DialogRecords()[0].name, "Center Lines Dialog Alert");
  EXPECT_EQ(DialogRecords()[0].text, " Do you want center lines on the printout?");
  EXPECT_EQ(DialogRecords()[0].flags, static_cast<UINT>(MB_YESNO));
  EXPECT_EQ(DialogRecords()[1].result, IDOK);

  // A box nobody answers is closed and reported, never left hanging.
  EXPECT_EQ(MessageBox(gOwner, "unexpected", "Stitch Alert", MB_OK), IDOK);
  ASSERT_EQ(HarnessFailures().size(), 1u);
  EXPECT_NE(HarnessFailures()[0].find("message box"), std::string::npos);
  // This failure was provoked on purpose, so it is taken off the list again.
  ClearHarnessFailures();
}

}  // namespace
