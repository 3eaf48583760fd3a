// The colour dialogs: chart picks applied to a swatch only on OK, Cancel in every form
// changing nothing, the custom colour through the chooser with a copy of the palette's
// colours, the chart painted, the colour sequence closing, and the colour-group stepper.
#include <string>
#include <vector>

#include "design/design_globals.h"
#include "resources/resource_ids.h"
#include "shell/colour_dialogs.h"
#include "tests/shell/dialog_fixture.h"

namespace {

// The thread colours every table holds, to see what a dialog changed.
struct Palette {
  // slots holds the seven slot tables end to end, so entry i of slot s lies at s *
  // THREAD_TABLE_SIZE + i; slotNumbers is laid out the same way. The tests use this to reach
  // single entries.
  std::vector<ColorRef> colours, copy, slots;
  std::vector<int16_t> numbers;
  std::vector<uint16_t> slotNumbers;
  bool operator==(const Palette&) const = default;
};

// Copies the tables instead of pointing at them, so a snapshot keeps its values while a dialog
// changes the globals.
Palette TakePalette() {
  Palette p;
  p.colours.assign(gThreadColours, gThreadColours + THREAD_CHART_SIZE);
  p.copy.assign(gThreadColourCopy, gThreadColourCopy + THREAD_CHART_SIZE);
  p.numbers.assign(gThreadChartNumbers, gThreadChartNumbers + THREAD_CHART_SIZE);
  for (int slot = 0; slot < 7; ++slot) {
    p.slots.insert(p.slots.end(), gSlotThreadColours[slot], gSlotThreadColours[slot] + THREAD_TABLE_SIZE);
    p.slotNumbers.insert(p.slotNumbers.end(), gSlotThreadNumbers[slot], gSlotThreadNumbers[slot] + THREAD_TABLE_SIZE);
  }
  return p;
}

// A COLORREF has red in its lowest byte, a captured pixel has it in bits 16 to 23. The chart's
// 0x45A9E4 therefore becomes 0xE4A945.
uint32_t AsPixel(COLORREF c) { return (GetRValue(c) << 16) | (GetGValue(c) << 8) | GetBValue(c); }

class ColourDialogTest : public ProgramDialogTest {
 protected:
  void SetUp() override {
    ProgramDialogTest::SetUp();
    // Gives each entry its own grey, 0x010101 for entry 0 and 0x0A0A0A for entry 9, so a write to
    // the wrong index shows. The slot tables below get one common value, against which a changed
    // entry stands out.
    for (int i = 0; i < THREAD_CHART_SIZE; ++i) gThreadColourCopy[i] = gThreadColours[i] = 0x00010101 * (i + 1);
    for (int slot = 0; slot < 7; ++slot)
      for (int i = 0; i < THREAD_TABLE_SIZE; ++i) gSlotThreadColours[slot][i] = 0x00202020, gSlotThreadNumbers[slot][i] = 7;
  }
};

TEST_F(ColourDialogTest, AChartPickReachesTheSwatchOnlyThroughOk) {
  // Chart controls are numbered from IDC_CHART_FIRST by index, while thread numbers are the index
  // plus one, so index 10 is stored as thread 11.
  ScriptDialog("IDD_COLORSELECTION", {StepClick(IDC_CHART_FIRST + 3), StepClick(IDC_CHART_FIRST + 10),
                                      StepClick(IDC_CHART_OK)});
  Palette before = TakePalette();
  ChooseSwatchColour(owner, 5);
  COLORREF chart = gThreadChart[10];
  EXPECT_EQ(chart, 0x45A9E4u);  // thread 11: the last pick counts
  EXPECT_EQ(gThreadColours[5], chart);
  EXPECT_EQ(gThreadColourCopy[5], chart);
  EXPECT_EQ(gThreadChartNumbers[5], 11);
  for (int slot = 1; slot <= 5; ++slot) {
    EXPECT_EQ(gSlotThreadColours[slot][5], chart) << slot;
    EXPECT_EQ(gSlotThreadNumbers[slot][5], 11) << slot;
  }
  EXPECT_EQ(gSlotThreadColours[0][5], 0x00202020u);  // the live table only in the all-layers view
  EXPECT_EQ(gSlotThreadColours[6][5], 0x00202020u);
  EXPECT_EQ(gPaintEnabled, 1);
  // The counter ends at the swatch index plus one: swatch 5 gives 6.
  EXPECT_EQ(gColourCounter, 6);
  // Nothing else moved.
  Palette after = TakePalette();
  // Undoes the expected changes in the second snapshot, so that any difference left in the
  // comparison is a change nobody asked for.
  after.colours[5] = before.colours[5], after.copy[5] = before.copy[5], after.numbers[5] = before.numbers[5];
  for (int slot = 1; slot <= 5; ++slot) {
    after.slots[slot * THREAD_TABLE_SIZE + 5] = 0x00202020;
    after.slotNumbers[slot * THREAD_TABLE_SIZE + 5] = 7;
  }
  EXPECT_EQ(after, before);

  // In the all-layers view the live table follows too.
  gAllLayersView = 1;
  ScriptDialog("IDD_COLORSELECTION", {StepClick(IDC_CHART_FIRST), StepClick(IDC_CHART_OK)});
  ChooseSwatchColour(owner, 0);
  EXPECT_EQ(gSlotThreadColours[0][0], gThreadChart[0]);
}

TEST_F(ColourDialogTest, CancelInAnyFormAndOkWithoutAPickChangeNoColour) {
  // An earlier pick leaves its number behind; none of these may apply it (or white) again.
  ScriptDialog("IDD_COLORSELECTION", {StepClick(IDC_CHART_FIRST + 20), StepClick(IDC_CHART_OK)});
  ChooseSwatchColour(owner, 1);
  // Taken after the first pick, so swatch 1 already has its new colour here. The endings below
  // work on swatch 2, where a leftover pick would show.
  Palette before = TakePalette();
  const std::vector<std::vector<ScriptStep>> endings = {
      {StepClick(IDC_CHART_FIRST + 7), StepClick(IDC_CHART_CANCEL)},
      {StepClick(IDC_CHART_FIRST + 7), StepKey(VK_ESCAPE)},
      {StepClick(IDC_CHART_OK)},
      {StepClick(IDC_CHART_CANCEL)},
  };
  for (size_t i = 0; i < endings.size(); ++i) {
    ScriptDialog("IDD_COLORSELECTION", endings[i]);
    ChooseSwatchColour(owner, 2);
    EXPECT_EQ(TakePalette(), before) << i;
    EXPECT_EQ(gPickedThreadNumber, 0) << i;
    EXPECT_EQ(gPaintEnabled, 1) << i;
  }
  // The close box as well.
  SetIdleHook([](void*) { if (HWND d = OpenDialog()) PostMessage(d, WM_CLOSE, 0, 0); }, nullptr, 200);
  // The script presses nothing, so it is the idle hook that ends this dialog. The hook is removed
  // right afterwards, or it would close later dialogs as well.
  ScriptDialog("IDD_COLORSELECTION", {});
  ChooseSwatchColour(owner, 2);
  SetIdleHook(nullptr, nullptr);
  EXPECT_EQ(TakePalette(), before);
  EXPECT_EQ(DialogRecords().back().result, 0);
}

TEST_F(ColourDialogTest, ACustomColourComesFromTheChooserWithACopyOfThePalettesColours) {
  // A palette entry outside the chooser's 24 bits shows whether the chooser could write it.
  gThreadColours[4] = 0x01123456;
  ScriptDialog("IDD_COLORSELECTION", {StepClick(IDC_CHART_CUSTOM), StepClick(IDC_CHART_OK)});
  // The chooser's answer must be waiting before ChooseSwatchColour is called, because that call
  // returns only when both dialogs have closed.
  ScriptColour(RGB(12, 34, 56));
  ChooseSwatchColour(owner, 9);
  EXPECT_EQ(gThreadColours[9], RGB(12, 34, 56));
  // A custom colour is stored with thread number 1. By the index-plus-one rule the first chart
  // entry has that number too, so the number alone does not tell them apart.
  EXPECT_EQ(gThreadChartNumbers[9], 1);
  // The chooser handles 24-bit colours, so an entry written back by it would have lost its top
  // byte and read 0x00123456.
  EXPECT_EQ(gThreadColours[4], 0x01123456u);
  const DialogRecord* chooser = nullptr;
  // Runs to the end without a break, so the last chooser record is kept. The pointer refers into
  // the record list and is used before another dialog can add to it.
  for (const DialogRecord& r : DialogRecords())
    if (r.kind == "colour") chooser = &r;
  ASSERT_NE(chooser, nullptr);
  EXPECT_EQ(chooser->colour, RGB(12, 34, 56));
  EXPECT_EQ(chooser->flags, static_cast<UINT>(CC_RGBINIT | CC_FULLOPEN));
  ASSERT_EQ(chooser->customColours.size(), 16u);
  EXPECT_EQ(chooser->customColours[15], gThreadColours[15]);

  // A cancelled chooser keeps the chart pick made before it.
  Palette before = TakePalette();
  ScriptDialog("IDD_COLORSELECTION", {StepClick(IDC_CHART_FIRST + 2), StepClick(IDC_CHART_CUSTOM),
                                      StepClick(IDC_CHART_OK)});
  ScriptCancelColour();
  ChooseSwatchColour(owner, 9);
  EXPECT_EQ(gThreadColours[9], gThreadChart[2]);
  EXPECT_EQ(gThreadChartNumbers[9], 3);
  // And alone it picks nothing.
  ScriptDialog("IDD_COLORSELECTION", {StepClick(IDC_CHART_CUSTOM), StepClick(IDC_CHART_OK)});
  ScriptCancelColour();
  Palette picked = TakePalette();
  ChooseSwatchColour(owner, 9);
  EXPECT_EQ(TakePalette(), picked);
}

TEST_F(ColourDialogTest, TheChartShowsItsColoursAndTheSampleThePick) {
  struct Seen {
    std::vector<uint32_t> swatches;
    uint32_t sample = 0;
    int stage = 0;
  } seen;
  // The hook works in stages over several idle calls. Stage 0 reads the 64 swatches and clicks
  // index 40; a later call reads the sample and presses OK; after that it does nothing. Reading
  // the sample in the same call as the click would be too early, since the click is only queued
  // then.
  SetIdleHook(
      [](void* context) {
        auto* s = static_cast<Seen*>(context);
        HWND dialog = OpenDialog();
        // The hook can run before the dialog or its controls exist, so it waits for a later call.
        if (dialog == nullptr || GetDlgItem(dialog, IDC_CHART_FIRST) == nullptr) return;
        // Takes the control's middle in screen coordinates and converts it to the dialog's client
        // area, which is what the capture covers.
        auto centre = [&](int id) {
          RECT r;
          GetWindowRect(GetDlgItem(dialog, id), &r);
          POINT p{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
          ScreenToClient(dialog, &p);
          return CaptureClient(dialog).At(p.x, p.y);
        };
        if (s->stage == 0) {
          for (int k = 0; k < 64; ++k) s->swatches.push_back(centre(IDC_CHART_FIRST + k));
          InjectClickCentre(GetDlgItem(dialog, IDC_CHART_FIRST + 40));
          s->stage = 1;
        } else if (s->stage == 1) {
          s->sample = centre(IDC_CHART_SAMPLE);
          InjectClickCentre(GetDlgItem(dialog, IDC_CHART_OK));
          s->stage = 2;
        }
      },
      &seen, 400);
  ScriptDialog("IDD_COLORSELECTION", {});
  ChooseSwatchColour(owner, 0);
  // The hook holds a pointer to the local seen, so it must be gone before the test returns.
  SetIdleHook(nullptr, nullptr);
  // Stops here if the hook never reached the dialog, because the loop below would read past the
  // end of the list.
  ASSERT_EQ(seen.swatches.size(), 64u);
  for (int k = 0; k < 64; ++k) EXPECT_EQ(seen.swatches[k], AsPixel(gThreadChart[k])) << k;
  EXPECT_EQ(seen.sample, AsPixel(gThreadChart[40]));
  EXPECT_EQ(gThreadColours[0], gThreadChart[40]);
}

TEST_F(ColourDialogTest, TheColourSequenceClosesOnOkAndCancelAndPaintingComesBack) {
  Palette before = TakePalette();
  for (int button : {IDOK, IDCANCEL}) {
    ScriptDialog("IDD_COLOR", {StepClick(IDC_SEQUENCE_COLOUR_FIRST + 3), StepClick(IDC_SEQUENCE_DEFAULT),
                               StepClick(button)});
    DialogBoxParamA(gInstance, "IDD_COLOR", owner, ColourChartDlgProc, 0);
    EXPECT_EQ(gPaintEnabled, 1) << button;
    EXPECT_EQ(TakePalette(), before) << button;
  }
  const DialogTemplate* t = FindDialogTemplate("IDD_COLOR");
  ASSERT_NE(t, nullptr);
  EXPECT_STREQ(t->caption, "Color Sequence");
  EXPECT_EQ(t->cx, 203);
  EXPECT_EQ(t->cy, 206);
}

TEST_F(ColourDialogTest, ColourGroupsStepUpWithoutLimitDownToOneAndCancelShowsAll) {
  struct Case {
    std::vector<ScriptStep> steps;
    int16_t group;
  };
  // The stepper starts at 1 whatever the counter held: three steps up give 4. In the second case
  // one step up gives 2, the first step down gives 1 and the other two stay there. Both ways of
  // cancelling give 0.
  const Case cases[] = {
      {{StepClick(IDC_GROUP_NEXT), StepClick(IDC_GROUP_NEXT), StepClick(IDC_GROUP_NEXT), StepClick(IDC_GROUP_OK)}, 4},
      {{StepClick(IDC_GROUP_NEXT), StepClick(IDC_GROUP_PREVIOUS), StepClick(IDC_GROUP_PREVIOUS),
        StepClick(IDC_GROUP_PREVIOUS), StepClick(IDC_GROUP_OK)},
       1},
      {{StepClick(IDC_GROUP_NEXT), StepClick(IDC_GROUP_CANCEL)}, 0},
      {{StepClick(IDC_GROUP_NEXT), StepKey(VK_ESCAPE)}, 0},
  };
  for (const Case& c : cases) {
    // 9 is none of the expected results, so the dialog has to store its own value to pass.
    gColourCounter = 9;
    ScriptDialog("IDD_SET_COLOR", c.steps);
    DialogBoxParamA(gInstance, "IDD_SET_COLOR", owner, ColourGroupDlgProc, 0);
    EXPECT_EQ(gColourCounter, c.group);
  }
}

TEST_F(ColourDialogTest, TheBackgroundTakesTheChoosersColourAndACancelKeepsIt) {
  gThreadColours[7] = 0x02ABCDEF;  // outside 24 bits: the chooser must not write it back
  ScriptColour(RGB(200, 10, 10));
  ChooseBackgroundColour(owner);
  EXPECT_EQ(gThreadColours[32], RGB(200, 10, 10));
  EXPECT_EQ(gThreadColours[7], 0x02ABCDEFu);
  EXPECT_EQ(DialogRecords().back().colour, RGB(200, 10, 10));
  HBRUSH brush = reinterpret_cast<HBRUSH>(GetClassLongPtr(owner, GCLP_HBRBACKGROUND));
  LOGBRUSH lb{};
  // A result above 0 shows that the class still refers to a live brush, so the colour read from it
  // is meaningful.
  ASSERT_GT(GetObject(brush, sizeof lb, &lb), 0);
  EXPECT_EQ(lb.lbColor, RGB(200, 10, 10));

  ScriptCancelColour();
  ChooseBackgroundColour(owner);
  EXPECT_EQ(gThreadColours[32], RGB(200, 10, 10));
  // Compares the handle, not the colour, so a cancelled chooser may not even replace the brush
  // with an equal one.
  EXPECT_EQ(reinterpret_cast<HBRUSH>(GetClassLongPtr(owner, GCLP_HBRBACKGROUND)), brush);
}

}  // namespace
