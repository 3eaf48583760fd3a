// The saves of the running program as the user makes them: a monogram composed in the panel
// and saved as a machine file through the format, sizing and file dialogs; Cancel; a full
// device; the design file; the high-resolution picture; the colour swatches and sequence.
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "design/bytes.h"
#include "design/object_list.h"
#include "design/regenerate.h"
#include "design/stitch_list_ops.h"
#include "files/dst.h"
#include "files/files_globals.h"
#include "files/stitch_picture.h"
#include "lettering/lettering_blocks.h"
#include "lettering/lettering_globals.h"
#include "lettering/style_files.h"
#include "platform/sys.h"
#include "resources/resource_ids.h"
#include "shell/colour_dialogs.h"
#include "shell/command_handler.h"
#include "shell/panel.h"
#include "shell/shell_globals.h"
#include "shell/style_dialog.h"
#include "tests/files/dst_decode.h"
#include "tests/shell/program_fixture.h"

namespace {

struct Point {
  int x, y;
  bool operator==(const Point&) const = default;
};

std::vector<uint8_t> ReadFile(const std::string& path) {
  int64_t length = GetFileLength(path.c_str());
  if (length < 0) return {};
  std::vector<uint8_t> bytes(static_cast<size_t>(length));
  ReadWholeFile(path.c_str(), bytes.data(), static_cast<uint32_t>(bytes.size()));
  return bytes;
}

// The needle positions of a DST file's stitches (not its jumps), y downwards, relative to the
// first stitch; and its colour changes.
std::vector<Point> DstStitches(const std::vector<uint8_t>& file, int* colourChanges) {
  std::vector<Point> out;
  int x = 0, y = 0;
  *colourChanges = 0;
  for (size_t at = DST_HEADER_BYTES; at + DST_RECORD_BYTES <= file.size(); at += DST_RECORD_BYTES) {
    DstMove m = DecodeDstRecord(file.data() + at);
    if (m.flag == STITCH_END) break;
    x += m.dx;
    y -= m.dy;
    if (m.flag == STITCH_COLOUR_CHANGE) ++*colourChanges;
    if (m.flag == STITCH_NORMAL) out.push_back({x, y});
  }
  for (size_t i = out.size(); i-- > 0;) out[i] = {out[i].x - out[0].x, out[i].y - out[0].y};
  return out;
}

// The stitches of every layer as the view paints them (regenerated as the paint does, with
// the short stitches merged as every export merges them), relative to the first stitch.
std::vector<Point> PaintedStitches() {
  std::vector<Point> out;
  for (int layer = 1; layer <= gLayerCount; ++layer) {
    SetCurrentDesign(gLayerBuffers[layer - 1], DESIGN_BUFFER_SIZE);
    RegenerateStitchList();
    CleanUpStitchList();
    for (uint32_t i = 1; i < gStitchCount; ++i) {
      StitchPoint p = gStitchList[i];
      if (!IsStitchMarker(p.x) && gStitchList[i - 1].x != MARK_JUMP) out.push_back({p.x, p.y});
    }
  }
  SetCurrentDesign(gLayerBuffers[gCurrentLayer - 1], DESIGN_BUFFER_SIZE);
  for (size_t i = out.size(); i-- > 0;) out[i] = {out[i].x - out[0].x, out[i].y - out[0].y};
  return out;
}

int DialogCount(const char* name) {
  int n = 0;
  for (const DialogRecord& r : DialogRecords()) n += r.name == name || r.kind == name;
  return n;
}

class SaveCommandsTest : public ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    SetFixedSecondsClock(1700000000);  // satins are short-stitched from the clock's seconds
  }
  void TearDown() override {
    SetFixedSecondsClock(-1);
    SetWriteFailureAfter(-1);
    ProgramTest::TearDown();
  }
  void Key(int id) { SendMessage(gMainWindow, WM_COMMAND, 0x10000u | static_cast<unsigned>(id), 0); }
  std::string Path(const char* name) { return home_ + "/" + name; }
  // Save with DST chosen in the format dialog, OK in the sizing dialog and `path` in the file dialog.
  void SaveAsDst(const std::string& path) {
    ScriptDialog("IDD_FORMATQUERRY", {StepClick(IDC_FORMAT_PES), StepClick(IDC_FORMAT_DST), StepClick(IDC_FORMAT_OK)});
    ScriptDialog("IDD_SIZINGDESIGN", {StepClick(IDC_SIZE_OK)});
    ScriptSaveFile(path.c_str());
    ClickAndPump(gControls[CTL_SAVE_BUTTON]);
  }
};

TEST_F(SaveCommandsTest, AComposedMonogramIsSavedAsTheDstFileOfTheStitchesTheViewPainted) {
  StartWithInitials();
  PickListEntry(gControls[CTL_ALPHABET_COMBO], 1);  // "Simple Sans"
  PickListEntry(gControls[CTL_MOTIF_COMBO], 1);     // "Ornaments"
  PickListEntry(gControls[CTL_MOTIF_VARIANT_COMBO], 1);
  TypeIntoField(gLetterSizeEdit, "0.60");
  PressTab();
  ClickAndPump(gControls[CTL_VALUE_SPIN_FIRST + 4]);  // boldness +
  TypeIntoField(gKerningEdit, "2");
  PressTab();
  ClickAndPump(gControls[CTL_LETTER_NUDGE_FIRST + 3]);  // letter 1 right
  // A second layer with lettering of its own.
  ClickAndPump(gLayerTabs[2]);
  TypeIntoField(gLetter1Edit, "Z");
  PressTab();
  ClickAndPump(gLayerTabs[1]);
  ASSERT_EQ(gLetterSize, 60);
  ASSERT_EQ(gBoldness, 105);
  ASSERT_EQ(gKerning, 2);
  ASSERT_EQ(FindPartBlock(PART_MOTIF), 1);
  ASSERT_EQ(FindPartBlock(PART_MONO_NAME), 2);
  std::vector<Point> painted = PaintedStitches();

  std::string path = Path("ABC.dst");
  SaveAsDst(path);
  std::vector<uint8_t> file = ReadFile(path);
  ASSERT_GT(file.size(), DST_HEADER_BYTES);
  EXPECT_EQ(std::string(file.begin(), file.begin() + 5), "LA:AB");
  int colourChanges = 0;
  std::vector<Point> saved = DstStitches(file, &colourChanges);
  ASSERT_GT(painted.size(), 100u);
  EXPECT_EQ(saved.size(), painted.size());
  EXPECT_TRUE(saved == painted);
  EXPECT_GE(colourChanges, 1);  // the second layer comes after a colour change

  // Afterwards the output format is DST again and the current layer is laid out as before.
  EXPECT_EQ(gOutputFormat, FMT_DST);
  EXPECT_EQ(gAllLayersView, 0);
  EXPECT_EQ(gSaveInProgress, 0);
  EXPECT_EQ(gCurrentLayer, 1);
  EXPECT_EQ(gDesign, gLayerBuffers[0]);
  EXPECT_STREQ(gLetteringText, "ABC");
  EXPECT_TRUE(HarnessFailures().empty());
}

TEST_F(SaveCommandsTest, CancelAtTheSizingOrTheFileDialogWritesNothing) {
  StartWithInitials();
  std::string path = Path("none.dst");
  ScriptDialog("IDD_FORMATQUERRY", {StepClick(IDC_FORMAT_OK)});
  ScriptDialog("IDD_SIZINGDESIGN", {StepClick(IDC_SIZE_CANCEL)});
  ClickAndPump(gControls[CTL_SAVE_BUTTON]);
  EXPECT_EQ(DialogCount("save"), 0);  // no file dialog after Cancel

  ScriptDialog("IDD_FORMATQUERRY", {StepClick(IDC_FORMAT_OK)});
  ScriptDialog("IDD_SIZINGDESIGN", {StepClick(IDC_SIZE_OK)});
  ScriptCancelFile(true);
  ClickAndPump(gControls[CTL_SAVE_BUTTON]);
  EXPECT_EQ(DialogCount("save"), 1);
  EXPECT_TRUE(std::filesystem::is_empty(home_ + "/Documents/Quorvane") ||
              !std::filesystem::exists(home_ + "/Documents/Quorvane/none.dst"));
  EXPECT_FALSE(std::filesystem::exists(path));
  // Either way the program is back as it was.
  EXPECT_EQ(gOutputFormat, FMT_DST);
  EXPECT_EQ(gDesign, gLayerBuffers[0]);
  EXPECT_EQ(FindPartBlock(PART_MONO_NAME), 2);
  EXPECT_EQ(gAllLayersView, 0);
}

TEST_F(SaveCommandsTest, AFullDeviceShowsTheAlertOnceAndKeepsTheEarlierFile) {
  StartWithInitials();
  std::string path = Path("ABC.dst");
  SaveAsDst(path);
  std::vector<uint8_t> before = ReadFile(path);
  ASSERT_FALSE(before.empty());

  TypeIntoField(gLetter1Edit, "X");
  PressTab();
  SetWriteFailureAfter(1000);
  ScriptDialog("IDD_FORMATQUERRY", {StepClick(IDC_FORMAT_OK)});
  ScriptDialog("IDD_SIZINGDESIGN", {StepClick(IDC_SIZE_OK)});
  ScriptSaveFile(path.c_str());
  ScriptMessageBox(IDYES);  // replace it
  ScriptDialog("IDD_ERRMESSAGE_DIALOG", {StepClick(IDOK)});
  ClickAndPump(gControls[CTL_SAVE_BUTTON]);
  SetWriteFailureAfter(-1);
  EXPECT_EQ(DialogCount("IDD_ERRMESSAGE_DIALOG"), 1);
  EXPECT_EQ(gAlertNumber, 0);  // cleared after the writer showed it
  EXPECT_EQ(ReadFile(path), before);
}

TEST_F(SaveCommandsTest, ADesignWhoseStitchesCannotAllBeGeneratedIsNotSaved) {
  StartWithInitials();
  // Every layout gives the layer's satins their densities again: no field is left after this.
  SetFocus(gMainWindow);
  PumpProgram();
  AddObject(OBJ_SATIN, {{0, 0}, {0, 30}, {30000, 0}, {30000, 30}});
  SetRecWord(gDesign, gLastObjectOffset, REC_DENSITY, 32767);
  ScriptDialog("IDD_ERRMESSAGE_DIALOG", {StepClick(IDOK)});  // the paint's
  InvalidateRect(gMainWindow, nullptr, TRUE);
  PumpProgram();
  std::string path = Path("cut.dst");
  ScriptDialog("IDD_FORMATQUERRY", {StepClick(IDC_FORMAT_OK)});
  ScriptDialog("IDD_SIZINGDESIGN", {StepClick(IDC_SIZE_OK)});
  ScriptDialog("IDD_ERRMESSAGE_DIALOG", {StepClick(IDOK)});
  ClickAndPump(gControls[CTL_SAVE_BUTTON]);
  EXPECT_EQ(gAlertNumber, ALERT_STITCHES_CUT_SHORT);
  EXPECT_EQ(DialogCount("save"), 0);
  EXPECT_FALSE(std::filesystem::exists(path));
}

TEST_F(SaveCommandsTest, SavingKeepsInitialsReadInMonogramOrder) {
  StartWithInitials();
  ClickAndPump(gControls[28]);  // a style that reads the initials in monogram order
  ASSERT_STREQ(gLetteringText, "ACB");
  SaveAsDst(Path("ACB.dst"));
  EXPECT_STREQ(gLetteringText, "ACB");
  EXPECT_EQ(gLetterOrder, ORDER_MONOGRAM);
  char field[8];
  GetWindowText(gLetter2Edit, field, sizeof field);
  EXPECT_STREQ(field, "B");  // the fields still show the initials as typed
}

TEST_F(SaveCommandsTest, TheDesignFileHoldsTheMergedLayersAndAFullDeviceKeepsTheEarlierFile) {
  StartWithInitials();
  int objects = NewObjectNumber();
  std::string path = Path("monogram.kvr");
  ScriptCancelFile(true);
  Key(CMD_SAVE_DESIGN);
  PumpProgram();
  EXPECT_FALSE(std::filesystem::exists(path));

  ScriptSaveFile(path.c_str());
  Key(CMD_SAVE_DESIGN);
  PumpProgram();
  ASSERT_TRUE(std::filesystem::exists(path));
  EXPECT_EQ(gAllLayersView, 0);
  EXPECT_EQ(gOutputFormat, FMT_DST);
  // The current layer is back, laid out as before.
  EXPECT_EQ(gDesign, gLayerBuffers[0]);
  EXPECT_EQ(NewObjectNumber(), objects);
  EXPECT_EQ(FindPartBlock(PART_MONO_NAME), 2);
  SetCurrentDesign(gMergedDesign, DESIGN_BUFFER_SIZE);
  EXPECT_EQ(GetFileLength(path.c_str()), static_cast<int64_t>(gFreeOffset + DESIGN_FILE_EXTRA));
  SetCurrentDesign(gLayerBuffers[0], DESIGN_BUFFER_SIZE);

  // A full device keeps the earlier file.
  std::vector<uint8_t> before = ReadFile(path);
  SetWriteFailureAfter(100);
  ScriptSaveFile(path.c_str());
  ScriptMessageBox(IDYES);  // replace the earlier file
  ScriptDialog("IDD_ERRMESSAGE_DIALOG", {StepClick(IDOK)});
  Key(CMD_SAVE_DESIGN);
  SetWriteFailureAfter(-1);
  EXPECT_EQ(gAlertNumber, ALERT_DEVICE_FULL);
  PumpProgram();
  EXPECT_EQ(ReadFile(path), before);
}

TEST_F(SaveCommandsTest, HiResSavesThePictureOfEveryLayerAndGivesTheLayersTheirDensitiesBack) {
  StartWithInitials();
  ClickAndPump(gLayerTabs[2]);
  TypeIntoField(gLetter1Edit, "Q");
  PressTab();
  ClickAndPump(gLayerTabs[1]);
  std::string path = Path("ABC.bmp");
  ScriptSaveFile(path.c_str());
  ClickAndPump(gControls[CTL_PRINT_BUTTON]);  // "Hi Res"
  std::vector<uint8_t> bmp = ReadFile(path);
  ASSERT_GT(bmp.size(), PICTURE_EXTRA_BYTES);
  const uint32_t w = GetU32(bmp.data(), 18), h = GetU32(bmp.data(), 22);
  EXPECT_EQ(std::string(bmp.begin(), bmp.begin() + 2), "BM");
  EXPECT_EQ(GetU32(bmp.data(), 2), w * h + PICTURE_EXTRA_BYTES);
  EXPECT_EQ(bmp.size(), w * h + PICTURE_EXTRA_BYTES);
  EXPECT_EQ(GetU32(bmp.data(), 6), 0u);
  EXPECT_EQ(GetU32(bmp.data(), 10), PICTURE_PIXEL_OFFSET);
  EXPECT_EQ(GetU32(bmp.data(), 14), 40u);
  EXPECT_EQ(w % 4, 0u);
  EXPECT_EQ(GetU16(bmp.data(), 26), 1);
  EXPECT_EQ(GetU16(bmp.data(), 28), 8);
  EXPECT_EQ(GetU32(bmp.data(), 30), 0u);
  EXPECT_EQ(GetU32(bmp.data(), 34), w * h);
  EXPECT_EQ(GetU32(bmp.data(), 38), PICTURE_PELS_PER_METRE);
  EXPECT_EQ(GetU32(bmp.data(), 42), PICTURE_PELS_PER_METRE);
  EXPECT_EQ(GetU32(bmp.data(), 46), 0u);
  EXPECT_EQ(GetU32(bmp.data(), 50), 0u);
  EXPECT_EQ(GetU32(bmp.data(), 54), 0x00FFFFFFu);  // entry 0 white
  // The thread colours in order (blue, green, red), then the light grey after the last used.
  int n = 0;
  for (int i = 1; i < 255 && GetU32(bmp.data(), 54 + 4 * i) != 0x00F8F8F8u; ++i) {
    ColorRef c = gThreadColours[(i - 1) % PICTURE_THREAD_COLOURS];
    EXPECT_EQ(GetU32(bmp.data(), 54 + 4 * i), (GetRValue(c) << 16) | (GetGValue(c) << 8) | GetBValue(c)) << i;
    n = i;
  }
  EXPECT_GE(n, 2);  // the second layer comes in the next colour
  EXPECT_EQ(GetU32(bmp.data(), 54 + 4 * (n + 1)), 0x00F8F8F8u);

  // Rendered: ink of the used pens only, framed by the white margin on every side.
  int left = static_cast<int>(w), right = -1, bottom = static_cast<int>(h), top = -1;
  for (uint32_t row = 0; row < h; ++row)
    for (uint32_t col = 0; col < w; ++col) {
      uint8_t pen = bmp[PICTURE_PIXEL_OFFSET + row * w + col];
      if (pen == 0) continue;
      ASSERT_LE(pen, n) << row << "," << col;
      left = std::min(left, static_cast<int>(col));
      right = std::max(right, static_cast<int>(col));
      bottom = std::min(bottom, static_cast<int>(row));
      top = std::max(top, static_cast<int>(row));
    }
  EXPECT_EQ(bottom, PICTURE_MARGIN - 2);  // a stitch is a 5 x 5 block around its point
  EXPECT_EQ(top, static_cast<int>(h) - PICTURE_MARGIN + 2);
  EXPECT_NEAR(left, PICTURE_MARGIN - 3, 1);
  // On the right the last letter's jump to its exit point may reach past its ink.
  EXPECT_GE(static_cast<int>(w) - 1 - right, PICTURE_MARGIN - 5);
  EXPECT_LE(static_cast<int>(w) - 1 - right, PICTURE_MARGIN + 40);

  // Afterwards every layer has its own density again and the current layer stays current.
  EXPECT_EQ(gLetteringSlots[1].densityPercent, 100);
  EXPECT_EQ(gLetteringSlots[2].densityPercent, 100);
  EXPECT_EQ(gDensityPercent, 100);
  EXPECT_EQ(gCurrentLayer, 1);
  EXPECT_EQ(gDesign, gLayerBuffers[0]);
  EXPECT_STREQ(gLetteringText, "ABC");
  EXPECT_EQ(gAllLayersView, 0);

  // In the all-layers view the button's posted command is dropped.
  ClickAndPump(gAllLayersButton);
  ClickAndPump(gControls[CTL_PRINT_BUTTON]);
  EXPECT_EQ(DialogCount("save"), 1);
}

TEST_F(SaveCommandsTest, ASwatchClickOpensTheChartOnceAndAppliesThePickOnlyOnOk) {
  StartWithInitials();
  const ColorRef before = gThreadColours[3];
  ScriptDialog("IDD_COLORSELECTION", {StepClick(IDC_CHART_FIRST + 5), StepClick(IDC_CHART_CANCEL)});
  ClickAndPump(gColourSwatches[3]);
  EXPECT_EQ(gThreadColours[3], before);
  ScriptDialog("IDD_COLORSELECTION", {StepClick(IDC_CHART_FIRST + 5), StepClick(IDC_CHART_OK)});
  ClickAndPump(gColourSwatches[3]);
  EXPECT_EQ(gThreadColours[3], gThreadChart[5]);
  EXPECT_EQ(gThreadChartNumbers[3], 6);
  EXPECT_EQ(gThreadNumbers[3], 6);
  EXPECT_EQ(gSlotThreadColours[5][3], gThreadChart[5]);
  PumpProgram();
  Capture swatch = CaptureClient(gColourSwatches[3]);
  ASSERT_GT(swatch.width, 4);
  const ColorRef shown = gThreadChart[5];
  EXPECT_EQ(swatch.At(swatch.width / 2, swatch.height / 2),
            (GetRValue(shown) << 16) | (GetGValue(shown) << 8) | GetBValue(shown));
  // The swatch keeps the focus after the dialog, and is repainted, without opening it again.
  InvalidateRect(gColourSwatches[3], nullptr, TRUE);
  PumpProgram();
  EXPECT_EQ(DialogCount("IDD_COLORSELECTION"), 2);

  // The background swatch: the colour chooser, and the window's background in that colour.
  ScriptColour(RGB(10, 20, 30));
  ClickAndPump(gBackgroundSwatch);
  EXPECT_EQ(gThreadColours[32], RGB(10, 20, 30));
  EXPECT_NE(GetClassLongPtr(gMainWindow, GCLP_HBRBACKGROUND), reinterpret_cast<ULONG_PTR>(GetStockObject(WHITE_BRUSH)));
  ScriptCancelColour();
  ClickAndPump(gBackgroundSwatch);
  EXPECT_EQ(gThreadColours[32], RGB(10, 20, 30));
}

TEST_F(SaveCommandsTest, TheColourSequenceOpensTheSequenceDialog) {
  StartWithInitials();
  ScriptDialog("IDD_COLOR", {StepClick(IDOK)});
  Key(CMD_COLOUR_SEQUENCE);
  PumpProgram();
  EXPECT_EQ(DialogCount("IDD_COLOR"), 1);
  EXPECT_EQ(gLongStitchMode, 1);
  EXPECT_NE(GetClassLongPtr(gMainWindow, GCLP_HBRBACKGROUND), reinterpret_cast<ULONG_PTR>(GetStockObject(WHITE_BRUSH)));
}

TEST_F(SaveCommandsTest, TheMotifListsExternalEntryImportsASavedStitchFileIntoTheMotifPosition) {
  StartWithInitials();
  std::string path = Path("ABC.dst");
  SaveAsDst(path);
  HWND motifs = gControls[CTL_MOTIF_COMBO];
  const int external = gMotifCount;  // the external-file entry sorts last

  // Cancel in the type dialog changes nothing.
  ScriptDialog("IDD_IMPORT", {StepClick(IDCANCEL)});
  PickListEntry(motifs, external);
  EXPECT_EQ(gImportedMotif, 0);
  EXPECT_EQ(FindPartBlock(PART_MOTIF), 0);

  ScriptDialog("IDD_IMPORT", {StepClick(IDC_IMPORT_DST), StepClick(IDOK)});
  ScriptOpenFile(path.c_str());
  PickListEntry(motifs, external - 1);
  PickListEntry(motifs, external);
  EXPECT_EQ(gImportedMotif, 1);
  EXPECT_EQ(gLayoutTarget, LAYOUT_IMPORTED);
  EXPECT_EQ(FindPartBlock(PART_MOTIF), 1);
  EXPECT_EQ(FindPartBlock(PART_MONO_NAME), 2);

  // In the all-layers view the entry's posted command is dropped.
  ClickAndPump(gAllLayersButton);
  PickListEntry(motifs, external - 1);
  PickListEntry(motifs, external);
  EXPECT_EQ(DialogCount("IDD_IMPORT"), 2);
}

TEST_F(SaveCommandsTest, AMachineFileLargerThanItsBufferIsReportedAndNotWritten) {
  StartWithInitials();
  SetFocus(gMainWindow);  // no field left afterwards: no layout re-densities the satin
  PumpProgram();
  // A satin two metres wide: each of its stitches is split into some 165 records. It lies on
  // layer 2, which the layout at the end of Save leaves alone.
  SetCurrentDesign(gLayerBuffers[1], DESIGN_BUFFER_SIZE);
  AddObject(OBJ_SATIN, {{0, 0}, {0, 20000}, {30000, 0}, {30000, 20000}});
  SetRecWord(gDesign, gLastObjectOffset, REC_DENSITY, 60);
  SetCurrentDesign(gLayerBuffers[0], DESIGN_BUFFER_SIZE);
  std::string path = Path("huge.dst");
  ScriptDialog("IDD_FORMATQUERRY", {StepClick(IDC_FORMAT_OK)});
  ScriptDialog("IDD_SIZINGDESIGN", {StepClick(IDC_SIZE_OK)});
  ScriptDialog("IDD_ERRMESSAGE_DIALOG", {StepClick(IDOK)});
  ClickAndPump(gControls[CTL_SAVE_BUTTON]);
  EXPECT_EQ(gAlertNumber, ALERT_MACHINE_FILE_FULL);
  EXPECT_EQ(DialogCount("save"), 0);
  EXPECT_FALSE(std::filesystem::exists(path));
  EXPECT_EQ(gOutputFormat, FMT_DST);
}

TEST_F(SaveCommandsTest, AStyleSavedWithTheStyleButtonIsAppliedFromTheStyleList) {
  StartWithInitials();
  ClickAndPump(gControls[17]);  // the rising slant
  ASSERT_EQ(gStyleId, STYLE_SLANT_UP);
  ScriptDialog("IDD_STYLE_ID", {StepSetText(IDC_STYLE_NAME, "Mine"), StepClick(IDOK)});
  ScriptMessageBox(IDOK);
  ClickAndPump(gControls[CTL_STYLE_BUTTON]);

  // The styles folder is listed as the program lists it at start-up.
  FreeStyleBlocks();
  ListStyles(gMainWindow);
  FillStyleList();
  ASSERT_EQ(SendMessage(gStyleCombo, CB_GETCOUNT, 0, 0), 2);
  ClickAndPump(gControls[16]);  // back to the plain style
  TypeIntoField(gLetter1Edit, "X");
  PressTab();
  ASSERT_STREQ(gLetteringText, "XBC");
  ASSERT_EQ(gStyleId, STYLE_PLAIN);
  PickListEntry(gStyleCombo, 1);
  EXPECT_EQ(gStyleId, STYLE_SLANT_UP);
  EXPECT_EQ(gEnvelopeEffect, EFFECT_RISE);
  EXPECT_STREQ(gLetteringText, "ABC");
  EXPECT_EQ(gCurrentLayer, 1);
  EXPECT_EQ(gDesign, gLayerBuffers[0]);
  EXPECT_EQ(FindPartBlock(PART_MONO_NAME), 2);
  char field[8];
  GetWindowText(gLetter1Edit, field, sizeof field);
  EXPECT_STREQ(field, "A");
}

TEST_F(SaveCommandsTest, TheLargeHoopChoiceSplitsTheDesignIntoJefParts) {
  StartWithInitials();
  std::string path = Path("hoop.jef");
  ScriptDialog("IDD_FORMATQUERRY", {StepClick(IDC_FORMAT_LARGE_HOOP), StepClick(IDC_FORMAT_OK)});
  ScriptDialog("IDD_ERRMESSAGE_DIALOG", {StepClick(IDOK)});  // two files will be saved
  ScriptSaveFile(path.c_str());
  ClickAndPump(gControls[CTL_SAVE_BUTTON]);
  EXPECT_EQ(DialogCount("IDD_SIZINGDESIGN"), 0);
  EXPECT_TRUE(std::filesystem::exists(path));
  EXPECT_EQ(gOutputFormat, FMT_DST);
  EXPECT_EQ(gAllLayersView, 0);
  EXPECT_EQ(gDesign, gLayerBuffers[0]);
  EXPECT_EQ(FindPartBlock(PART_MONO_NAME), 2);
}

}  // namespace

TEST_F(SaveCommandsTest, ANameTypedWithoutAnExtensionGetsTheOneOfTheChosenFormat) {
  StartWithInitials();
  struct Case {
    int formatButton;
    const char* name;
    const char* extension;
    std::string start;  // the file's first bytes
  } cases[] = {
      {IDC_FORMAT_PES, "rose", ".pes", "#PES0001"},
      {IDC_FORMAT_JEF, "tulip", ".jef", ""},
      {IDC_FORMAT_SEW, "daisy", ".sew", ""},
      {IDC_FORMAT_EXP, "lily", ".exp", ""},
      {IDC_FORMAT_DST, "iris", ".dst", "LA:IRIS"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScriptDialog("IDD_FORMATQUERRY", {StepClick(c.formatButton), StepClick(IDC_FORMAT_OK)});
    ScriptDialog("IDD_SIZINGDESIGN", {StepClick(IDC_SIZE_OK)});
    ScriptSaveFile(Path(c.name).c_str());
    ClickAndPump(gControls[CTL_SAVE_BUTTON]);
    std::vector<uint8_t> file = ReadFile(Path(c.name) + c.extension);
    ASSERT_GT(file.size(), 8u);
    EXPECT_EQ(std::string(file.begin(), file.begin() + static_cast<long>(c.start.size())), c.start);
    EXPECT_FALSE(std::filesystem::exists(Path(c.name) + ".dst") && std::string(c.extension) != ".dst");
  }
  // The high-resolution picture is a BMP.
  ScriptSaveFile(Path("aster").c_str());
  ClickAndPump(gControls[CTL_PRINT_BUTTON]);
  std::vector<uint8_t> bmp = ReadFile(Path("aster.bmp"));
  ASSERT_GT(bmp.size(), 2u);
  EXPECT_EQ(std::string(bmp.begin(), bmp.begin() + 2), "BM");
}

TEST_F(SaveCommandsTest, APesFileOfPickedColoursImportsWithTheSameColours) {
  StartWithInitials();
  ScriptDialog("IDD_COLORSELECTION", {StepClick(IDC_CHART_FIRST + 4), StepClick(IDC_CHART_OK)});
  ClickAndPump(gColourSwatches[0]);
  ScriptDialog("IDD_COLORSELECTION", {StepClick(IDC_CHART_FIRST + 1), StepClick(IDC_CHART_OK)});
  ClickAndPump(gColourSwatches[1]);
  // A layer change saves the live colours and numbers into the slots.
  ClickAndPump(gLayerTabs[2]);
  ClickAndPump(gLayerTabs[1]);
  ASSERT_EQ(gThreadColours[0], gThreadChart[4]);
  std::string path = Path("picked.pes");
  ScriptDialog("IDD_FORMATQUERRY", {StepClick(IDC_FORMAT_PES), StepClick(IDC_FORMAT_OK)});
  ScriptDialog("IDD_SIZINGDESIGN", {StepClick(IDC_SIZE_OK)});
  ScriptSaveFile(path.c_str());
  ClickAndPump(gControls[CTL_SAVE_BUTTON]);
  std::vector<uint8_t> file = ReadFile(path);
  ASSERT_GT(file.size(), 600u);
  // The first stitch block (after the opening jump block) and the PEC palette name thread 5.
  const uint32_t pec = GetU32(file.data(), 8);
  const uint32_t colours = file[pec + 48] + 1u;
  EXPECT_EQ(file[pec + 49], 5);
  EXPECT_EQ(GetU16(file.data(), 104 + 2), 5);
  const uint32_t list = pec - 4 - 4 * colours - 2;  // colour count, 0, the pairs, then 0
  EXPECT_EQ(GetU16(file.data(), list), colours);
  EXPECT_EQ(GetU16(file.data(), list + 4), 5) << "the colour list names the picked thread";

  const std::vector<ColorRef> saved(gThreadColours, gThreadColours + colours);
  for (uint32_t i = 0; i < colours; ++i) gThreadColours[i] = 0x123456;
  ScriptDialog("IDD_IMPORT", {StepClick(IDC_IMPORT_PES), StepClick(IDOK)});
  ScriptOpenFile(path.c_str());
  PickListEntry(gControls[CTL_MOTIF_COMBO], gMotifCount);
  ASSERT_EQ(gImportedMotif, 1);
  EXPECT_EQ(std::vector<ColorRef>(gThreadColours, gThreadColours + colours), saved);
}

TEST_F(SaveCommandsTest, AnObjectDigitizedAfterTheLetteringSurvivesSaveAndTheNextLayout) {
  StartWithInitials();
  SetFocus(gMainWindow);
  PumpProgram();
  AddObject(OBJ_WALK, {{100, 100}, {400, 100}, {400, 300}});
  auto walkIsLast = [] {
    uint32_t last = FindLastObject();
    return last != LIST_END && RecType(gDesign, last) == OBJ_WALK && RecPointX(gDesign, last, 1) == 400 &&
           RecPointY(gDesign, last, 2) == 300;
  };
  ASSERT_TRUE(walkIsLast());
  std::string path = Path("kept.dst");
  SaveAsDst(path);
  EXPECT_TRUE(walkIsLast()) << "after Save";
  // The saved file sews the walk: after the jump to its first point, its first leg of 300
  // units is a straight run of ten stitches 30 apart.
  int colourChanges = 0;
  std::vector<Point> saved = DstStitches(ReadFile(path), &colourChanges);
  bool leg = false;
  for (size_t i = 0, j = 0; i < saved.size() && !leg; i = j) {
    for (j = i + 1; j < saved.size() && saved[j].y == saved[i].y && saved[j].x > saved[j - 1].x;) ++j;
    leg = j - i == 10 && saved[j - 1].x - saved[i].x == 270;
  }
  EXPECT_TRUE(leg);
  TypeIntoField(gLetter2Edit, "X");
  PressTab();
  ASSERT_STREQ(gLetteringText, "AXC");
  EXPECT_TRUE(walkIsLast()) << "after a new layout";
}

TEST_F(SaveCommandsTest, APesOfMoreColoursThanItsColourByteHoldsIsRefusedWithAnAlert) {
  StartWithInitials();
  SetFocus(gMainWindow);
  PumpProgram();
  for (int k = 0; k < 300; ++k) {
    AddObject(OBJ_WALK, {{static_cast<int16_t>(10 * k), 0}, {static_cast<int16_t>(10 * k + 8), 40}});
    SetRecWord(gDesign, gLastObjectOffset, REC_COLOUR_CHANGE, 1);
  }
  ScriptDialog("IDD_FORMATQUERRY", {StepClick(IDC_FORMAT_PES), StepClick(IDC_FORMAT_OK)});
  ScriptDialog("IDD_SIZINGDESIGN", {StepClick(IDC_SIZE_OK)});
  ScriptDialog("IDD_ERRMESSAGE_DIALOG", {StepClick(IDOK)});
  ClickAndPump(gControls[CTL_SAVE_BUTTON]);
  EXPECT_EQ(gAlertNumber, ALERT_PES_TOO_MANY_COLOURS);
  EXPECT_EQ(DialogCount("save"), 0) << "no file dialog: nothing is written";
  EXPECT_EQ(gOutputFormat, FMT_DST);
  EXPECT_TRUE(HarnessFailures().empty());
}
