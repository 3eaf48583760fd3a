// Printing answered by script: every layer merged on one PDF page at true size, compared with
// the same stitches drawn into a bitmap; the centre-lines question, a cancelled print dialog,
// and the shaded drawing itself (scale, colour cycle, jumps, the last stitch).
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "design/core_state.h"
#include "design/design_globals.h"
#include "design/regenerate.h"
#include "design/whole_design.h"
#include "platform/sys.h"
#include "resources/program_resources.h"
#include "shell/alert_dialog.h"
#include "shell/printing.h"
#include "shell/shell_globals.h"
#include "tests/shell/dialog_fixture.h"
#include "tests/support/core_fixture.h"
#include "tests/support/window/window_fixture.h"

namespace {

constexpr COLORREF kWhite = 0xFFFFFF;
constexpr uint32_t kCentreGrey = 0x8C8C8C;  // red, green and blue 140 (captures are 0x00RRGGBB)

class PrintingTest : public ProgramDialogTest {
 protected:
  void SetUp() override {
    ProgramDialogTest::SetUp();
    InstallWindowHooks();
    folder = TestFolder();
  }
  void TearDown() override {
    RemoveWindowHooks();
    ProgramDialogTest::TearDown();
  }
  // Layer 1: a walk of one inch to the right of its start jump at (0, 0); layer 2: one of half
  // an inch, 100 units lower. Layer 1 is current.
  void BuildTwoLayers() {
    gLayerTabCount = 2;
    SetCurrentDesign(gLayerBuffers[1], DESIGN_BUFFER_SIZE);
    CommitStartJump();
    AddObject(OBJ_WALK, {{0, 100}, {127, 100}});
    SetCurrentDesign(gLayerBuffers[0], DESIGN_BUFFER_SIZE);
    CommitStartJump();
    AddObject(OBJ_WALK, {{0, 0}, {254, 0}});
    gCurrentLayer = 1;
    gThreadColours[0] = 0x0000C0;
  }
  std::string folder;
};

struct Page {
  int width = 0, height = 0;
  std::vector<uint8_t> rgb;
  uint32_t At(int x, int y) const {
    size_t i = 3 * (static_cast<size_t>(y) * width + x);
    return (static_cast<uint32_t>(rgb[i]) << 16) | (rgb[i + 1] << 8) | rgb[i + 2];
  }
  bool Holds(uint32_t colour) const {
    for (size_t i = 0; i + 2 < rgb.size(); i += 3)
      if (((static_cast<uint32_t>(rgb[i]) << 16) | (rgb[i + 1] << 8) | rgb[i + 2]) == colour) return true;
    return false;
  }
};

// The merged layers drawn into a bitmap of the page's size as the page should show them.
Capture ExpectedPage(HWND owner, int width, int height) {
  const int dpi = width / 8;
  const double s = 254.0 / dpi;
  MergeLayersIntoDesign(owner);
  SetCurrentDesign(gMergedDesign, DESIGN_BUFFER_SIZE);
  RegenerateStitchList();
  HDC mem = CreateCompatibleDC(nullptr);
  HBITMAP bm = CreateCompatibleBitmap(mem, width, height);
  HGDIOBJ old = SelectObject(mem, bm);
  RECT all{0, 0, width, height};
  FillRect(mem, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  // The shading draws on from the random state the regeneration left, as the print's does.
  DrawStitchesOnDC(mem, s, 1.0, dpi * 4.0, dpi * 5.0);  // the start jump lies at (0, 0)
  Capture c = CaptureBitmap(bm);
  SelectObject(mem, old);
  DeleteObject(bm);
  DeleteDC(mem);
  SetCurrentDesign(gLayerBuffers[0], DESIGN_BUFFER_SIZE);
  return c;
}

std::string FileText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The document's name as the file's title, in 8-bit text or as UTF-16 with its byte-order mark.
bool PdfHoldsTitle(const std::string& pdf, const std::string& title) {
  std::string wide = "\xFE\xFF";
  for (char ch : title) wide += std::string(1, '\0') + ch;
  return pdf.find("/Title (" + title + ")") != std::string::npos || pdf.find("/Title (" + wide + ")") != std::string::npos;
}

TEST_F(PrintingTest, PageHoldsEveryLayerAtTrueSizeAroundTheStartPoint) {
  BuildTwoLayers();
  const std::string pdf = folder + "/design.pdf";
  ScriptMessageBox(IDYES);
  ScriptPrintToFile(pdf.c_str());
  SeedRandom(11);  // whatever ran before: the regeneration starts the generator afresh
  PrintDesign(owner, nullptr);
  EXPECT_EQ(PendingScriptAnswers(), 0);
  EXPECT_EQ(gDesign, gLayerBuffers[0]);
  EXPECT_EQ(gAllLayersView, 0);

  const DialogRecord& question = DialogRecords().front();
  EXPECT_EQ(question.kind, "message box");
  EXPECT_EQ(question.name, "Center Lines Dialog Alert");
  EXPECT_EQ(question.text, " Do you want center lines on the printout?");
  EXPECT_EQ(question.flags & MB_TYPEMASK, MB_YESNO);
  EXPECT_EQ(DialogRecords().back().kind, "print");

  Page page;
  ASSERT_TRUE(ReadPdfImage(pdf, &page.width, &page.height, &page.rgb));
  const Capture expected = ExpectedPage(owner, page.width, page.height);
  size_t differing = 0;
  for (int y = 0; y < page.height; ++y)
    for (int x = 0; x < page.width; ++x) differing += page.At(x, y) != expected.At(x, y);
  EXPECT_EQ(differing, 0u);

  // True size: the one-inch walk ends one inch (dpi dots) right of the start point, which lies
  // 4 inches from the left and 5 from the top; the half-inch walk of layer 2 is there too.
  const int dpi = page.width / 8, x0 = dpi * 4, y0 = dpi * 5;
  const int layer2Y = y0 + static_cast<int>(100 / (254.0 / dpi));
  EXPECT_NE(page.At(x0 + dpi / 2, y0), kWhite);
  EXPECT_NE(page.At(x0 + dpi - 3, y0), kWhite);
  EXPECT_EQ(page.At(x0 + dpi + 12, y0), kCentreGrey);  // the walk ends; the grey line goes on
  EXPECT_NE(page.At(x0 + dpi / 4, layer2Y), kWhite);
  EXPECT_EQ(page.At(x0 + dpi * 3 / 4, layer2Y), kWhite);
  // The grey centre lines through the start point.
  EXPECT_EQ(page.At(x0 - dpi, y0), kCentreGrey);
  EXPECT_EQ(page.At(x0, y0 - dpi), kCentreGrey);
  EXPECT_EQ(page.At(x0, y0 + dpi * 2), kCentreGrey);
  EXPECT_TRUE(PdfHoldsTitle(FileText(pdf), "Bitmap Printing Test"));
  EXPECT_TRUE(HarnessFailures().empty());
}

TEST_F(PrintingTest, NoCentreLinesOnNoAndNothingPrintedOnCancel) {
  BuildTwoLayers();
  const std::string pdf = folder + "/plain.pdf";
  ScriptMessageBox(IDNO);
  ScriptPrintToFile(pdf.c_str());
  PrintDesign(owner, nullptr);
  EXPECT_EQ(gPrintNoCentreLines, 1);
  Page page;
  ASSERT_TRUE(ReadPdfImage(pdf, &page.width, &page.height, &page.rgb));
  EXPECT_FALSE(page.Holds(kCentreGrey));
  EXPECT_NE(page.At(page.width / 2 + page.width / 16, page.width / 8 * 5), kWhite);

  // A cancelled print dialog: no page, no message, the layer stays current.
  const std::string never = folder + "/never.pdf";
  const size_t records = DialogRecords().size();
  ScriptMessageBox(IDYES);
  ScriptCancelPrint();
  PrintDesign(owner, nullptr);
  EXPECT_EQ(gPrintNoCentreLines, 0);
  EXPECT_EQ(DialogRecords().size(), records + 2);  // the question and the print dialog
  EXPECT_FALSE(std::ifstream(never).good());
  EXPECT_EQ(gDesign, gLayerBuffers[0]);
  EXPECT_EQ(PendingScriptAnswers(), 0);
  EXPECT_TRUE(HarnessFailures().empty());
}

// ---- The drawing ----------------------------------------------------------------------

struct Canvas {
  HDC dc;
  HBITMAP bitmap;
  HGDIOBJ old;
  Canvas(int width, int height) {
    dc = CreateCompatibleDC(nullptr);
    bitmap = CreateCompatibleBitmap(dc, width, height);
    old = SelectObject(dc, bitmap);
    RECT all{0, 0, width, height};
    FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  }
  ~Canvas() {
    SelectObject(dc, old);
    DeleteObject(bitmap);
    DeleteDC(dc);
  }
  Capture Picture() const { return CaptureBitmap(bitmap); }
};

void SetList(std::initializer_list<std::pair<int, int>> entries) {
  uint32_t i = 0;
  for (auto [x, y] : entries) gStitchList[i++] = {static_cast<int16_t>(x), static_cast<int16_t>(y)};
  gStitchCount = i;
}

TEST_F(PrintingTest, StitchOfAnInchSpansTheDotsOfAnInchAndTheLastStitchIsDrawn) {
  // 600 dots per inch: s = 254 / 600; the only (and last) stitch is one inch long.
  gPrintNoCentreLines = 1;
  SetList({{0, 0}, {254, 0}});
  Canvas canvas(800, 100);
  DrawStitchesOnDC(canvas.dc, 254.0 / 600, 1.0, 50, 50);
  const Capture c = canvas.Picture();
  const int penHalf = static_cast<int>(4 / (254.0 / 600)) / 2;
  EXPECT_NE(c.At(50, 50), kWhite);
  EXPECT_NE(c.At(350, 50), kWhite);
  EXPECT_NE(c.At(50 + 600 - 2, 50), kWhite);
  EXPECT_EQ(c.At(50 + 600 + penHalf + 2, 50), kWhite);
  EXPECT_EQ(c.At(50 - penHalf - 2, 50), kWhite);
  EXPECT_NE(c.At(350, 50 + penHalf - 1), kWhite);  // 4 design units wide
  EXPECT_EQ(c.At(350, 50 + penHalf + 2), kWhite);
}

TEST_F(PrintingTest, JumpsAreHiddenOnlyWhileLongStitchesAreOn) {
  struct Case {
    int16_t longStitchMode;
    bool jumpDrawn;
  };
  for (Case k : {Case{0, true}, Case{2, false}, Case{-1, false}}) {
    SCOPED_TRACE(k.longStitchMode);
    gLongStitchMode = k.longStitchMode;
    gPrintNoCentreLines = 1;
    SetList({{0, 0}, {MARK_JUMP, 0}, {0, 200}, {300, 200}});
    Canvas canvas(400, 300);
    DrawStitchesOnDC(canvas.dc, 1.0, 1.0, 20, 20);
    const Capture c = canvas.Picture();
    EXPECT_EQ(c.At(20, 120) != kWhite, k.jumpDrawn);
    // The stitch after the landing point is one dot wide.
    EXPECT_NE(c.At(170, 220), kWhite);
    EXPECT_EQ(c.At(170, 222), kWhite);
    EXPECT_EQ(c.At(170, 218), kWhite);
  }
}

TEST_F(PrintingTest, ColoursCycleAfterTwentyThree) {
  // 25 colours, one horizontal stitch each on rows 30 apart, reached by hidden jumps.
  gLongStitchMode = 2;
  gPrintNoCentreLines = 1;
  for (int k = 0; k < 25; ++k) gThreadColours[k] = RGB(8 * k + 20, 240 - 8 * k, (k * 37) % 200 + 20);
  gStitchList[0] = {0, 0};
  uint32_t n = 1;
  for (int k = 0; k < 25; ++k) {
    if (k > 0) gStitchList[n++] = {MARK_COLOUR_CHANGE, 0};
    gStitchList[n++] = {MARK_JUMP, 0};
    gStitchList[n++] = {0, static_cast<int16_t>(30 * k)};
    gStitchList[n++] = {300, static_cast<int16_t>(30 * k)};
  }
  gStitchCount = n;
  Canvas canvas(340, 800);
  DrawStitchesOnDC(canvas.dc, 1.0, 1.0, 10, 10);
  const Capture c = canvas.Picture();
  auto rowHolds = [&](int row, COLORREF colour) {
    const uint32_t want = ((colour & 0xFF) << 16) | (colour & 0xFF00) | ((colour >> 16) & 0xFF);
    for (int x = 0; x < c.width; ++x)
      if (c.At(x, 10 + 30 * row) == want) return true;
    return false;
  };
  for (int k = 0; k < 25; ++k) {
    SCOPED_TRACE(k);
    EXPECT_TRUE(rowHolds(k, gThreadColours[k < 23 ? k : k - 23]));
  }
  for (int k = 0; k < 25; ++k) {
    EXPECT_FALSE(rowHolds(k, gThreadColours[23]));
    EXPECT_FALSE(rowHolds(k, gThreadColours[24]));
  }
}

}  // namespace

namespace {

TEST_F(PrintingTest, PrinterThatCannotStartTheDocumentIsReported) {
  BuildTwoLayers();
  const std::vector<uint8_t> before(gLayerBuffers[0], gLayerBuffers[0] + 4096);
  ScriptMessageBox(IDYES);
  ScriptPrintToFile((folder + "/no such folder/design.pdf").c_str());
  ScriptMessageBox(IDOK);
  PrintDesign(owner, nullptr);
  EXPECT_EQ(PendingScriptAnswers(), 0);
  const DialogRecord& report = DialogRecords().back();
  EXPECT_EQ(report.kind, "message box");
  EXPECT_EQ(report.name, "Alert");
  EXPECT_EQ(report.text, "The design could not be printed.");
  EXPECT_TRUE(std::equal(before.begin(), before.end(), gLayerBuffers[0]));
  EXPECT_EQ(gDesign, gLayerBuffers[0]);
  EXPECT_EQ(gAllLayersView, 0);
  EXPECT_TRUE(HarnessFailures().empty());
}

}  // namespace
