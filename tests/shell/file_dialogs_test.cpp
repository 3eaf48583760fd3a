// The stitch-file type dialog and the JEF+ advisory answered by script, and the import
// command from the type dialog through the open dialog to the layer's imported design.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "design/core_state.h"
#include "design/design_globals.h"
#include "design/object_list.h"
#include "files/dst.h"
#include "files/files_globals.h"
#include "lettering/lettering_globals.h"
#include "resources/program_resources.h"
#include "resources/resource_ids.h"
#include "shell/alert_dialog.h"
#include "shell/command_handler.h"
#include "shell/file_dialogs.h"
#include "shell/shell_globals.h"
#include "tests/shell/dialog_fixture.h"
#include "tests/support/window/window_fixture.h"

namespace {

// The program's dialogs with the window layer behind the core's hooks.
class FileDialogsTest : public ProgramDialogTest {
 protected:
  // The window hooks go in once the base fixture is up and come out before it is torn down, so
  // they are in place only while the state set up by ProgramDialogTest exists. Keep the two orders
  // mirrored.
  void SetUp() override {
    ProgramDialogTest::SetUp();
    InstallWindowHooks();
  }
  void TearDown() override {
    RemoveWindowHooks();
    ProgramDialogTest::TearDown();
  }
};

// The steps are queued before the modal call because DialogBoxParamA does not return until the
// dialog has closed. An empty list holds no closing step, so the caller then needs something else,
// such as an idle hook, to end the dialog.
INT_PTR RunImportDialog(HWND owner, const std::vector<ScriptStep>& steps) {
  ScriptDialog("IDD_IMPORT", steps);
  return DialogBoxParamA(nullptr, "IDD_IMPORT", owner, ImportTypeDialogProc, 0);
}

// One row ties a radio button to the text the dialog must show beside it and to the value
// gImportFormat must hold after that radio and OK are clicked.
struct TypeRadio {
  int id;
  const char* label;
  uint16_t format;
};
// The row order matters: the test of the checked states marks IDC_IMPORT_PES by its index, 4. A
// row added or removed before it shifts that index and must be matched there.
const TypeRadio kTypeRadios[] = {
    {IDC_IMPORT_JEF, "Marvek (JEF)", IMP_JEF}, {IDC_IMPORT_SEW, "Marvek (SEW)", IMP_SEW},
    {IDC_IMPORT_DST, "Tajima (DST)", IMP_DST}, {IDC_IMPORT_EXP, "Melco (EXP)", IMP_EXP},
    {IDC_IMPORT_PES, "Brother (PES)", IMP_PES},
    {IDC_IMPORT_KSM, "Pfaff (KSM)", IMP_KSM}, {IDC_IMPORT_PCS, "PCS Files", IMP_PCS},
    {IDC_IMPORT_PUM, "Proel (PUM)", IMP_PUM}, {IDC_IMPORT_DAT, "Barudan (DAT, U08)", IMP_DAT},
    {IDC_IMPORT_XXX, "Singer (XXX)", IMP_XXX}, {IDC_IMPORT_CND, "Melco outline (CND)", IMP_CND},
    {IDC_IMPORT_FLAG_BYTE, "Flag byte stitches", IMP_FLAG_BYTE},
};

TEST_F(FileDialogsTest, EachTypeRadioChoosesItsFormatAndOkKeepsIt) {
  for (const TypeRadio& radio : kTypeRadios) {
    SCOPED_TRACE(radio.label);
    // Reset for each row, so that a radio which sets nothing cannot pass on the value left by the
    // row before.
    gImportFormat = IMP_NONE;
    RunImportDialog(owner, {StepClick(radio.id), StepClick(IDOK)});
    EXPECT_EQ(gImportFormat, radio.format);
  }
  // The last click counts.
  RunImportDialog(owner, {StepClick(IDC_IMPORT_JEF), StepClick(IDC_IMPORT_PES), StepClick(IDOK)});
  EXPECT_EQ(gImportFormat, IMP_PES);
  // This pair runs against the table order and the one above runs with it, so a dialog that
  // favoured the first or last listed radio would fail one of the two checks.
  RunImportDialog(owner, {StepClick(IDC_IMPORT_PES), StepClick(IDC_IMPORT_DST), StepClick(IDOK)});
  EXPECT_EQ(gImportFormat, IMP_DST);
  // Nothing is preselected: OK without a click keeps the format chosen before.
  gImportFormat = IMP_SEW;
  RunImportDialog(owner, {StepClick(IDOK)});
  EXPECT_EQ(gImportFormat, IMP_SEW);
  // Cancel forgets a click made in the dialog.
  RunImportDialog(owner, {StepClick(IDC_IMPORT_EXP), StepClick(IDCANCEL)});
  // The format was IMP_SEW when this dialog opened, so Cancel does not bring the earlier choice
  // back: it drops both that and the new click.
  EXPECT_EQ(gImportFormat, IMP_NONE);
  EXPECT_TRUE(HarnessFailures().empty());
}

// Filled by ReadTypeDialog over several idle calls. The phase says which step comes next: 0 reads
// the fresh dialog and clicks, 1 reads the result and cancels, 2 is finished.
struct SeenTypeDialog {
  std::string caption;
  std::vector<std::string> labels;
  std::vector<UINT> checkedAtOpen, checkedAfterClicks;
  int phase = 0;
};

// Runs as the idle hook while the modal dialog is open. The clicks are injected in one call and
// their effect is read in the next, so that the dialog's message loop can handle them in between.
void ReadTypeDialog(void* context) {
  auto* seen = static_cast<SeenTypeDialog*>(context);
  HWND dialog = OpenDialog();
  // The hook can also run while no dialog is open. Returning here keeps the phase, so no step is
  // lost.
  if (dialog == nullptr) return;
  char text[128];
  if (seen->phase == 0) {
    GetWindowText(dialog, text, sizeof text);
    seen->caption = text;
    for (const TypeRadio& radio : kTypeRadios) {
      GetDlgItemText(dialog, radio.id, text, sizeof text);
      seen->labels.push_back(text);
      seen->checkedAtOpen.push_back(IsDlgButtonChecked(dialog, radio.id));
    }
    InjectClickCentre(GetDlgItem(dialog, IDC_IMPORT_SEW));
    InjectClickCentre(GetDlgItem(dialog, IDC_IMPORT_PES));
    seen->phase = 1;
  } else if (seen->phase == 1) {
    for (const TypeRadio& radio : kTypeRadios) seen->checkedAfterClicks.push_back(IsDlgButtonChecked(dialog, radio.id));
    // No script closes this dialog, so this click is what lets the modal call in the test return.
    // Phase 2 matches neither branch, and later idle calls do nothing.
    InjectClickCentre(GetDlgItem(dialog, IDCANCEL));
    seen->phase = 2;
  }
}

TEST_F(FileDialogsTest, TypeDialogShowsItsTypesUncheckedAndChecksOnlyTheLastClicked) {
  SeenTypeDialog seen;
  // The hook has to be set before the dialog is run, since RunImportDialog blocks until the hook
  // itself has cancelled the dialog.
  SetIdleHook(ReadTypeDialog, &seen, 400);
  RunImportDialog(owner, {});
  EXPECT_EQ(seen.caption, "Stitch File Types");
  std::vector<std::string> labels;
  for (const TypeRadio& radio : kTypeRadios) labels.push_back(radio.label);
  EXPECT_EQ(seen.labels, labels);
  std::vector<UINT> unchecked(std::size(kTypeRadios), BST_UNCHECKED), onlyPes = unchecked;
  // Index 4 is the PES row of kTypeRadios. SEW, at index 1, was clicked just before it and must
  // read unchecked again, which shows that the radios exclude each other.
  onlyPes[4] = BST_CHECKED;
  EXPECT_EQ(seen.checkedAtOpen, unchecked);
  EXPECT_EQ(seen.checkedAfterClicks, onlyPes);
  EXPECT_EQ(gImportFormat, IMP_NONE);
}

TEST_F(FileDialogsTest, JefPlusAdvisoryLeavesItsAnswerInTheStyleWord) {
  struct Case {
    int button;
    uint16_t styleWord;
  };
  for (Case c : {Case{IDC_JEF_PLUS_CHOOSE, 1}, Case{IDC_JEF_PLUS_RETURN, 0}}) {
    // 7 is neither of the expected answers, so a dialog that leaves the word alone fails for both
    // buttons.
    gStyleId = 7;
    ScriptDialog("IDD_JEF+_ADVISORY", {StepClick(c.button)});
    // The dialog returns 0 for either button, so the return value cannot tell them apart; callers
    // have to read gStyleId.
    EXPECT_EQ(DialogBoxParamA(nullptr, "IDD_JEF+_ADVISORY", owner, JefPlusAdvisoryDialogProc, 0), 0);
    EXPECT_EQ(gStyleId, c.styleWord);
  }
  // Opening alone clears the word.
  gStyleId = 7;
  // No button is clicked here, so the 0 found afterwards cannot be the answer of
  // IDC_JEF_PLUS_RETURN.
  ScriptDialog("IDD_JEF+_ADVISORY", {StepEnd(0)});
  DialogBoxParamA(nullptr, "IDD_JEF+_ADVISORY", owner, JefPlusAdvisoryDialogProc, 0);
  EXPECT_EQ(gStyleId, 0);
  const DialogRecord& shown = DialogRecords().back();
  EXPECT_EQ(shown.kind, "dialog");
  EXPECT_EQ(shown.name, "IDD_JEF+_ADVISORY");
  EXPECT_TRUE(HarnessFailures().empty());
}

// ---- The import command --------------------------------------------------------------

void WriteFile(const std::string& path, const std::vector<uint8_t>& bytes) {
  // Binary mode keeps the bytes as given, with no newline translation. The ASSERT below returns
  // from the function it stands in, which is why this helper must return void.
  FILE* f = std::fopen(path.c_str(), "wb");
  ASSERT_NE(f, nullptr);
  std::fwrite(bytes.data(), 1, bytes.size(), f);
  std::fclose(f);
}

// A DST file: the blank header and the records given.
std::vector<uint8_t> DstFile(std::initializer_list<int> records) {
  // The header is all spaces and so carries no counts or extents; what the import learns about the
  // stitches comes from the three-byte records after it.
  std::vector<uint8_t> b(DST_HEADER_BYTES, ' ');
  for (int v : records) b.push_back(static_cast<uint8_t>(v));
  return b;
}

// Counts the record at offset 0 before asking for the next, so a block with a single record gives
// 1, never 0. The limit of 1000 ends the walk if the chain is broken and loops.
int CountRecords(const uint8_t* buf, uint32_t size) {
  int n = 0;
  for (uint32_t rec = 0; rec != LIST_END && n < 1000; rec = ListNext(buf, size, rec)) ++n;
  return n;
}

class ImportCommandTest : public FileDialogsTest {
 protected:
  void SetUp() override {
    FileDialogsTest::SetUp();
    folder = TestFolder();
    CommitStartJump();
  }
  std::string folder;
};

TEST_F(ImportCommandTest, ChosenFileBecomesTheLayersImportedDesign) {
  // Three stitches of +1 in x, a jump of +9, a stitch, the end.
  const std::string path = folder + "/in.dst";
  // In the first byte 0x01 is +1 and 0x04 is +9 in x; the third byte is 0x03 for a stitch, 0x83
  // for a jump and 0xF3 for the end. The design thus ends at x = 3 + 9 + 1 = 13.
  WriteFile(path, DstFile({0x01, 0, 0x03, 0x01, 0, 0x03, 0x01, 0, 0x03, 0x04, 0, 0x83, 0x01, 0, 0x03, 0, 0, 0xF3}));
  // Both answers are queued before the command starts, because it runs the type dialog and then
  // the open dialog within the one call.
  ScriptDialog("IDD_IMPORT", {StepClick(IDC_IMPORT_DST), StepClick(IDOK)});
  ScriptOpenFile(path.c_str());
  ImportStitchFileCommand(owner, nullptr);
  EXPECT_EQ(gImportFormat, IMP_DST);
  EXPECT_EQ(gImportedMotif, 1);
  EXPECT_EQ(gLayoutTarget, LAYOUT_IMPORTED);
  EXPECT_EQ(gPaintState, 0);
  // A motif block with no import holds one record, as the cancel test checks, so more than one
  // means that objects were really added.
  EXPECT_GT(CountRecords(gSlotMotifBuffers[gCurrentLayer], SLOT_MOTIF_BLOCK_SIZE), 1);
  // The open dialog offered the Tajima files.
  const DialogRecord* open = nullptr;
  // The loop keeps the last match, so this is the latest open dialog; the pointer stays null if
  // none was shown.
  for (const DialogRecord& r : DialogRecords())
    if (r.kind == "open") open = &r;
  ASSERT_NE(open, nullptr);
  ASSERT_FALSE(open->filters.empty());
  EXPECT_EQ(open->filters[0].first, "Tajima Files (*.DST)");
  EXPECT_TRUE(HarnessFailures().empty());
}

TEST_F(ImportCommandTest, OutlineFileBecomesObjectsOfTheImportedDesign) {
  // Satin points, then walk points (five-byte commands: kind, X high/low, Y high/low), the end.
  const std::string path = folder + "/in.cnd";
  // Read by that layout, the satin points are (100, 0), (0, 100) and (100, 100), and the walk
  // points (0, 50) and (90, 90). The closing 0xFF stands alone, without coordinates.
  WriteFile(path, {0x02, 0, 100, 0, 0, 0x02, 0, 0, 0, 100, 0x02, 0, 100, 0, 100, 0x01, 0, 0, 0, 50, 0x01, 0, 90, 0, 90, 0xFF});
  ScriptDialog("IDD_IMPORT", {StepClick(IDC_IMPORT_CND), StepClick(IDOK)});
  ScriptOpenFile(path.c_str());
  ImportStitchFileCommand(owner, nullptr);
  EXPECT_EQ(gImportedMotif, 1);
  EXPECT_EQ(gLayoutTarget, LAYOUT_IMPORTED);
  std::vector<uint16_t> types;
  const uint8_t* block = gSlotMotifBuffers[gCurrentLayer];
  for (uint32_t rec = 0; rec != LIST_END; rec = ListNext(block, SLOT_MOTIF_BLOCK_SIZE, rec)) types.push_back(RecType(block, rec));
  // The change of kind from 0x02 to 0x01 ends the satin and starts the walk. The jump in front and
  // the trim at the end have no command in the file; the import adds them.
  EXPECT_EQ(types, (std::vector<uint16_t>{OBJ_JUMP, OBJ_SATIN, OBJ_WALK, OBJ_JUMP_TRIM}));
  EXPECT_TRUE(HarnessFailures().empty());
}

TEST_F(ImportCommandTest, ConvertStitchesTurnsTheImportedZigzagIntoASatin) {
  // A DST zig-zag: 40 stitches alternating (+1, +27) and (+1, -27), then the end.
  std::vector<uint8_t> file = DstFile({});
  for (int k = 0; k < 40; ++k) {
    file.push_back(0x01);
    // Even k goes up by 27 and odd k comes back down, so y runs 27, 0, 27, 0 while x grows by 1 a
    // stitch and reaches 40.
    file.push_back(k % 2 ? 0x10 : 0x20);
    file.push_back(0x03);
  }
  for (int b : {0, 0, 0xF3}) file.push_back(static_cast<uint8_t>(b));
  const std::string path = folder + "/zigzag.dst";
  WriteFile(path, file);
  ScriptDialog("IDD_IMPORT", {StepClick(IDC_IMPORT_DST), StepClick(IDOK)});
  ScriptOpenFile(path.c_str());
  ImportStitchFileCommand(owner, nullptr);
  ASSERT_EQ(gImportedMotif, 1);
  auto typesOf = [](const uint8_t* block) {
    std::vector<uint16_t> types;
    for (uint32_t rec = 0; rec != LIST_END; rec = ListNext(block, SLOT_MOTIF_BLOCK_SIZE, rec)) types.push_back(RecType(block, rec));
    return types;
  };
  const std::vector<uint16_t> before = typesOf(gSlotMotifBuffers[gCurrentLayer]);
  // The import alone makes no satin, so the one found later must come from the convert command.
  EXPECT_EQ(std::count(before.begin(), before.end(), OBJ_SATIN), 0);
  HandleCommand(CMD_RECOGNISE_STITCHES, owner, WM_COMMAND, 0, nullptr);
  const std::vector<uint16_t> after = typesOf(gSlotMotifBuffers[gCurrentLayer]);
  // Exactly one: the 40 stitches have to be taken as a single column, not cut into several.
  EXPECT_EQ(std::count(after.begin(), after.end(), OBJ_SATIN), 1);
  EXPECT_EQ(gImportedMotif, 1);
  EXPECT_TRUE(HarnessFailures().empty());
}

TEST_F(ImportCommandTest, CancelOrARefusedFileChangesNothing) {
  const std::string damaged = folder + "/cut.dst";
  WriteFile(damaged, DstFile({0x01, 0, 0x03, 0x01}));  // no end record, the last record cut
  // Both copies are taken once and compared after each case, so a change made by an early case is
  // not hidden by a fresh copy.
  const std::vector<uint8_t> before(gDesign, gDesign + 4096);
  const uint16_t target = gLayoutTarget;
  struct Case {
    const char* name;
    // A plain function pointer takes only lambdas without captures, so the path is handed in as an
    // argument; the two cancel cases ignore it.
    void (*script)(const std::string& path);
    size_t openDialogs;
  };
  const Case cases[] = {
      {"type dialog cancelled", [](const std::string&) { ScriptDialog("IDD_IMPORT", {StepClick(IDCANCEL)}); }, 0},
      {"open dialog cancelled",
       [](const std::string&) {
         ScriptDialog("IDD_IMPORT", {StepClick(IDC_IMPORT_DST), StepClick(IDOK)});
         ScriptCancelFile(false);
       },
       1},
      {"damaged file",
       [](const std::string& path) {
         ScriptDialog("IDD_IMPORT", {StepClick(IDC_IMPORT_DST), StepClick(IDOK)});
         ScriptOpenFile(path.c_str());
         // Answers the message about the damaged file. If no message came up, this answer would
         // stay queued and the pending count below would not be 0.
         ScriptMessageBox(IDOK);
       },
       1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The records pile up over the cases, so only those added from this index on belong to the
    // present case.
    const size_t recordsBefore = DialogRecords().size();
    c.script(damaged);
    ImportStitchFileCommand(owner, nullptr);
    size_t opens = 0;
    for (size_t i = recordsBefore; i < DialogRecords().size(); ++i) opens += DialogRecords()[i].kind == "open";
    EXPECT_EQ(opens, c.openDialogs);
    EXPECT_EQ(gImportedMotif, 0);
    EXPECT_EQ(gLayoutTarget, target);
    EXPECT_EQ(gPaintState, 0);
    EXPECT_EQ(CountRecords(gSlotMotifBuffers[gCurrentLayer], SLOT_MOTIF_BLOCK_SIZE), 1);
    EXPECT_TRUE(std::equal(before.begin(), before.end(), gDesign));
    // An unused answer means an expected dialog never appeared, and it could be taken by the next
    // case's dialogs.
    EXPECT_EQ(PendingScriptAnswers(), 0);
  }
  // The damaged file was named to the user.
  const DialogRecord& box = DialogRecords().back();
  // This looks at the newest record after the loop, so the damaged file must stay the last case in
  // the table.
  EXPECT_EQ(box.kind, "message box");
  EXPECT_NE(box.text.find("is damaged or incomplete"), std::string::npos);
  EXPECT_TRUE(HarnessFailures().empty());
}

}  // namespace
