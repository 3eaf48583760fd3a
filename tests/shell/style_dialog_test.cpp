// Styles in the running program: the style list filled at start-up with the limit's alert, and
// the style identification dialog saving every layer under a name, deleting a style and
// keeping a name it cannot use.
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "design/bytes.h"
#include "files/files_globals.h"
#include "lettering/lettering_globals.h"
#include "lettering/style_files.h"
#include "resources/resource_ids.h"
#include "shell/shell_globals.h"
#include "shell/style_dialog.h"
#include "tests/shell/program_fixture.h"
#include "tests/support/glyph_fixture.h"

namespace {

// Runs the real program against a style folder of its own and checks what start-up and the style
// dialog leave behind. A test writes style files first, because Start reads the folder, and queues
// dialog steps and message box answers before the call that opens them. RunStyleDialog then plays
// the queued steps, and the test compares the folder, the main window's combo, the style globals
// and the recorded dialogs. Most tests end by asking that the harness noted no failure.
class StyleDialogTest : public ProgramTest {
 protected:
  std::string Styles() const { return home_ + "/Documents/Quorvane/Monogram Styles/"; }
  // Single-layer style files holding their own name as the text.
  void WriteStyles(const std::vector<std::string>& names) {
    std::filesystem::create_directories(Styles());
    for (const std::string& name : names) {
      // Each file is 289 + 380 * 15 = 5989 bytes, zero except for the text, which is the same size
      // a saved style has in the tests below.
      Bytes file(289 + 380 * 15, 0);
      std::snprintf(reinterpret_cast<char*>(file.data() + SR_TEXT), 100, "%s", name.c_str());
      WriteBytes(Styles() + name + ".sty", file);
    }
  }
  static std::vector<std::string> ComboEntries(HWND combo) {
    std::vector<std::string> out;
    LRESULT n = SendMessage(combo, CB_GETCOUNT, 0, 0);
    for (LRESULT i = 0; i < n; ++i) {
      // CB_GETLBTEXT takes no buffer size, so an entry has to fit into 255 characters and the
      // terminator.
      char text[256] = {};
      SendMessage(combo, CB_GETLBTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(text));
      out.push_back(text);
    }
    return out;
  }
  static int Count(const char* kind, const char* name) {
    int n = 0;
    for (const DialogRecord& r : DialogRecords()) n += r.kind == kind && r.name == name;
    return n;
  }
};

// The padded number makes alphabetical order equal numeric order, so index 20 of the sorted names
// is "Style 020".
std::vector<std::string> Numbered(int count) {
  std::vector<std::string> names;
  for (int i = 0; i < count; ++i) {
    char name[32];
    std::snprintf(name, sizeof name, "Style %03d", i);
    names.push_back(name);
  }
  return names;
}

TEST_F(StyleDialogTest, StartUpFillsTheStyleListInOrderAfterItsBlankEntry) {
  WriteStyles({"Rose", "anchor", "Zed"});
  ASSERT_TRUE(Start(1008, 642));
  // "anchor" comes before "Rose", so the order ignores case; plain byte order would put the
  // capitals first.
  EXPECT_EQ(ComboEntries(gStyleCombo), (std::vector<std::string>{kStyleListBlank, "anchor", "Rose", "Zed"}));
  EXPECT_EQ(SendMessage(gStyleCombo, CB_GETCURSEL, 0, 0), 0);
  EXPECT_EQ(Count("dialog", "IDD_ERRMESSAGE_DIALOG"), 0);
  // The blank entry is counted too: three files give 4.
  EXPECT_EQ(gStyleCount, 4);
  EXPECT_TRUE(HarnessFailures().empty());
}

TEST_F(StyleDialogTest, AFolderWithMoreStylesThanTheListHoldsRaisesTheLimitAlert) {
  WriteStyles(Numbered(150));
  // The alert comes up inside Start, so its answer has to be queued beforehand.
  ScriptDialog("IDD_ERRMESSAGE_DIALOG", {StepClick(IDOK)});
  ASSERT_TRUE(Start(1008, 642));
  EXPECT_EQ(Count("dialog", "IDD_ERRMESSAGE_DIALOG"), 1);
  // With the blank entry, 150 files would need 151 places; the count and the combo both stop at
  // 150.
  EXPECT_EQ(gStyleCount, 150);
  EXPECT_EQ(ComboEntries(gStyleCombo).size(), 150u);
  EXPECT_TRUE(HarnessFailures().empty());
}

TEST_F(StyleDialogTest, SaveWritesEveryLayerUnderTheNameOfTheEntryPicked) {
  WriteStyles(Numbered(21));
  ASSERT_TRUE(Start(1008, 642));
  // The 21st entry: the dialog's Save is the multi-layer save, and nothing overwrites it.
  ScriptDialog("IDD_STYLE_ID", {StepSelect(IDC_STYLE_LIST, 20), StepClick(IDOK)});
  ScriptMessageBox(IDOK);
  RunStyleDialog(gMainWindow);
  EXPECT_EQ(gStyleDialogResult, 20);
  EXPECT_STREQ(gStyleName, "Style 020");
  Bytes file = ReadBytes(Styles() + "Style 020.sty");
  ASSERT_EQ(file.size(), 289u + 380 * 15);
  // The file written by the test had zeros here and the same size, so the tag is what proves that
  // the save replaced it.
  EXPECT_EQ(std::memcmp(file.data() + 88, "STYLEML", 7), 0);
  EXPECT_EQ(Count("message box", "Ulmora Style Message"), 1);
  // The blank entry and 21 styles: saving over an existing style adds no entry.
  EXPECT_EQ(ComboEntries(gStyleCombo).size(), 22u);

  // A typed name is cut where a style name ends.
  ScriptDialog("IDD_STYLE_ID", {StepSetText(IDC_STYLE_NAME, "A name longer than thirty characters"), StepClick(IDOK)});
  ScriptMessageBox(IDOK);
  RunStyleDialog(gMainWindow);
  // 29 characters of the typed name are kept, and the file name is built from the cut form.
  EXPECT_TRUE(std::filesystem::exists(Styles() + "A name longer than thirty cha.sty"));
  // The result is a list position only when an entry was picked; here the file is saved and the
  // result is still STYLE_DIALOG_NONE.
  EXPECT_EQ(gStyleDialogResult, STYLE_DIALOG_NONE);
  EXPECT_TRUE(HarnessFailures().empty());
}

TEST_F(StyleDialogTest, DeleteTakesTheStyleOutOfTheFolderAndBothLists) {
  WriteStyles({"First", "Second", "Third"});
  ASSERT_TRUE(Start(1008, 642));
  // The dialog's list has no blank entry, so index 1 is "Second", which is entry 2 in the main
  // window's combo.
  ScriptDialog("IDD_STYLE_ID", {StepSelect(IDC_STYLE_LIST, 1), StepClick(IDC_STYLE_DELETE)});
  RunStyleDialog(gMainWindow);
  EXPECT_FALSE(std::filesystem::exists(Styles() + "Second.sty"));
  EXPECT_EQ(ComboEntries(gStyleCombo), (std::vector<std::string>{kStyleListBlank, "First", "Third"}));
  EXPECT_EQ(gStyleCount, 3);
  // Index 0 is the blank entry; "Third" moves from 3 to 2 and closes the gap.
  EXPECT_STREQ(gStyleNames[2], "Third");
  EXPECT_TRUE(HarnessFailures().empty());
}

TEST_F(StyleDialogTest, ANameThatCannotBeAStyleKeepsTheDialogOpenAndCancelChangesNothing) {
  WriteStyles({"First"});
  ASSERT_TRUE(Start(1008, 642));
  // The bad name is tried with OK and then with Delete. The later steps can run only if the dialog
  // stays open after each refusal.
  ScriptDialog("IDD_STYLE_ID", {StepSelect(IDC_STYLE_LIST, 0), StepSetText(IDC_STYLE_NAME, "../up"), StepClick(IDOK),
                                StepClick(IDC_STYLE_DELETE), StepClick(IDCANCEL)});
  // One answer for the refused OK and one for the refused Delete.
  ScriptMessageBox(IDOK);
  ScriptMessageBox(IDOK);
  RunStyleDialog(gMainWindow);
  EXPECT_EQ(Count("message box", "Ulmora Style Message"), 2);
  EXPECT_EQ(gStyleDialogResult, STYLE_DIALOG_NONE);
  // Joined to the style folder, "../up" would land one level higher, at this path.
  EXPECT_FALSE(std::filesystem::exists(home_ + "/Documents/Quorvane/up.sty"));
  EXPECT_TRUE(std::filesystem::exists(Styles() + "First.sty"));
  EXPECT_EQ(ComboEntries(gStyleCombo).size(), 2u);
  EXPECT_TRUE(HarnessFailures().empty());
}

}  // namespace

TEST_F(StyleDialogTest, AMultiLayerStyleLaysOutOnlyTheLayersWithText) {
  WriteStyles(Numbered(21));
  ASSERT_NO_FATAL_FAILURE(StartWithInitials());
  ClickAndPump(gControls[19]);  // a monogram of three initials
  ASSERT_EQ(gStyleId, STYLE_MONO_M);
  ScriptDialog("IDD_STYLE_ID", {StepSelect(IDC_STYLE_LIST, 20), StepClick(IDOK)});
  ScriptMessageBox(IDOK);
  RunStyleDialog(gMainWindow);
  ASSERT_EQ(gStyleDialogResult, 20);
  // The old blocks are freed before the folder is listed again, and the combo is filled last, so
  // that the pick below works with the style just saved.
  FreeStyleBlocks();
  ListStyles(gMainWindow);
  FillStyleList();
  // Leaving the monogram style first makes the later gStyleId check meaningful: only the pick can
  // bring it back.
  ClickAndPump(gControls[16]);  // back to the plain style
  const int alertsBefore = Count("dialog", "IDD_ERRMESSAGE_DIALOG");
  // Dialog index 20 plus the blank entry gives combo index 21.
  PickListEntry(gStyleCombo, 21);  // "Style 020"
  EXPECT_EQ(Count("dialog", "IDD_ERRMESSAGE_DIALOG"), alertsBefore) << "the empty layers raise nothing";
  EXPECT_EQ(gStyleId, STYLE_MONO_M);
  EXPECT_STREQ(gLetteringText, "ABC");
  EXPECT_EQ(gCurrentLayer, 1);
  EXPECT_TRUE(HarnessFailures().empty());
}

TEST_F(StyleDialogTest, AMultiLayerStyleThatCannotApplySaysSoOnce) {
  WriteStyles(Numbered(21));
  ASSERT_TRUE(Start(1008, 642));
  // Three layers of two initials, each in a style of three: none can be laid out as saved.
  for (int layer : {3, 2, 1}) {
    // Layer 1 comes last, so it is the current layer when the loop ends.
    ClickAndPump(gLayerTabs[layer]);
    TypeIntoField(gLetter1Edit, "A");
    TypeIntoField(gLetter2Edit, "B");
    PressTab();
  }
  ClickAndPump(gLayerTabs[2]);  // the live lettering goes into its slot
  ClickAndPump(gLayerTabs[1]);
  SetFocus(gMainWindow);  // no field left afterwards: nothing is laid out in the style of three
  PumpProgram();
  // Layer 1 is live, so its style is in gStyleId, while layers 2 and 3 keep theirs in their slots.
  // Setting the values directly avoids the layout, and its alert, that a button click would start.
  gStyleId = STYLE_MONO_M;
  for (int layer : {2, 3}) gLetteringSlots[layer].styleId = STYLE_MONO_M;
  ScriptDialog("IDD_STYLE_ID", {StepSelect(IDC_STYLE_LIST, 20), StepClick(IDOK)});
  ScriptMessageBox(IDOK);
  RunStyleDialog(gMainWindow);
  ASSERT_EQ(gStyleDialogResult, 20);
  FreeStyleBlocks();
  ListStyles(gMainWindow);
  FillStyleList();
  const int alertsBefore = Count("dialog", "IDD_ERRMESSAGE_DIALOG");
  // One answer is queued for three layers that fail; the count below must rise by exactly one.
  ScriptDialog("IDD_ERRMESSAGE_DIALOG", {StepClick(IDOK)});
  PickListEntry(gStyleCombo, 21);  // "Style 020"
  EXPECT_EQ(Count("dialog", "IDD_ERRMESSAGE_DIALOG"), alertsBefore + 1);
  EXPECT_EQ(gAlertNumber, ALERT_NEED_THREE_INITIALS);
  EXPECT_TRUE(HarnessFailures().empty());
  // Later layouts show their alerts again.
  ScriptDialog("IDD_ERRMESSAGE_DIALOG", {StepClick(IDOK)});
  // The monogram button meets the two initials again, and its alert must show, which proves that
  // the silence ended with the style pick.
  ClickAndPump(gControls[19]);
  EXPECT_EQ(Count("dialog", "IDD_ERRMESSAGE_DIALOG"), alertsBefore + 2);
  EXPECT_TRUE(HarnessFailures().empty());
}
