// What the tools draw on the view: inverted rubber bands, previews and the cross hair that
// leave every pixel as it was when drawn again, solid rails that stay, no repaint requested.
#include <functional>

#include "design/object_list.h"
#include "tests/tools/tool_fixture.h"
#include "tools/column_tools.h"
#include "tools/path_tools.h"
#include "tools/ruler.h"

namespace {

class ToolDrawingTest : public ToolTest {
 protected:
  // Runs `input` and then `tool` on a fresh design over the banded background; returns the
  // view's pixels afterwards.
  std::vector<uint32_t> Draw(const std::function<void()>& input, const std::function<void(HWND)>& tool) {
    Restart();
    Add(OBJ_WALK, {{0, 0}, {200, 160}});
    PaintBackground();
    input();
    tool(window_);
    return CaptureSurface(window_).pixels;
  }
  std::vector<uint32_t> Background() {
    Restart();
    PaintBackground();
    return CaptureSurface(window_).pixels;
  }
};

// Pixels that differ between two captures of the same size.
int Differences(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b) {
  if (a.size() != b.size()) return -1;
  int n = 0;
  for (size_t i = 0; i < a.size(); ++i) n += a[i] != b[i] ? 1 : 0;
  return n;
}

struct ToolCase {
  const char* name;
  std::function<void(HWND)> run;
};

const ToolCase kTools[] = {
    {"walk", RunWalkTool},
    {"curved walk", RunCurvedWalkTool},
    {"bean", RunBeanTool},
    {"stiel", RunStielTool},
    {"curved stiel", RunCurvedStielTool},
    {"satin", [](HWND w) { RunSatinTool(w, OBJ_SATIN); }},
    {"curved satin", [](HWND w) { RunCurvedSatinTool(w, OBJ_SATIN); }},
    {"curved radial", RunCurvedRadialTool},
    {"ruler", RunRulerTool},
};

TEST_F(ToolDrawingTest, DraggingLeavesNoTraceOfTheWayTheMouseTook) {
  const POINT ends[] = {{120, 60}, {130, 140}, {250, 80}, {260, 170}, {380, 90}, {390, 190}};
  for (const ToolCase& t : kTools) {
    std::vector<uint32_t> direct = Draw(
        [&] {
          for (POINT p : ends) Click(p.x, p.y);
          RightClick();
        },
        t.run);
    std::vector<uint32_t> wandering = Draw(
        [&] {
          Move(300, 300, MK_CONTROL);  // the cross hair comes and goes meanwhile
          for (POINT p : ends) {
            // The ruler's first leg starts where the button goes down: press there first.
            const POINT press = p.x == ends[0].x ? p : POINT{p.x - 30, p.y + 20};
            InjectMouse(window_, WM_LBUTTONDOWN, press.x, press.y, MK_CONTROL | MK_LBUTTON);
            Move(p.x + 40, p.y - 25, MK_CONTROL | MK_LBUTTON);
            Move(p.x + 5, p.y + 60, MK_LBUTTON);
            Move(p.x - 37, p.y - 41, MK_CONTROL | MK_LBUTTON);
            InjectMouse(window_, WM_LBUTTONUP, p.x, p.y);  // released away from the cross hair
            Move(p.x + 3, p.y + 3, MK_CONTROL);
          }
          Move(200, 200, MK_SHIFT);
          RightClick();
        },
        t.run);
    EXPECT_EQ(Differences(direct, wandering), 0) << t.name;
    EXPECT_GT(Differences(direct, Background()), 0) << t.name;
  }
}

TEST_F(ToolDrawingTest, BackspaceAndTheCrossHairGiveBackEveryPixel) {
  const ToolCase lines[] = {kTools[0], kTools[1], kTools[2], kTools[3], kTools[4]};
  for (const ToolCase& t : lines) {
    std::vector<uint32_t> background = Draw([] {}, [](HWND) {});
    std::vector<uint32_t> after = Draw(
        [&] {
          Move(90, 90, MK_CONTROL);
          Click(120, 60);
          Move(150, 70);
          Click(200, 140);
          Click(260, 90);
          Move(300, 100, MK_CONTROL);
          Key(VK_RIGHT);
          Key(VK_BACK);
          Key(VK_BACK);
          Key(VK_BACK);
          Move(310, 110, MK_SHIFT);
          RightClick();
        },
        t.run);
    EXPECT_EQ(Differences(after, background), 0) << t.name;
  }
}

TEST_F(ToolDrawingTest, FinishedRailsStaySolidAndNothingAsksForARepaint) {
  Click(100, 50);
  Click(100, 150);  // the rung: drawn solid in the default black pen
  RightClick();
  RunSatinTool(window_, OBJ_SATIN);
  Capture c = CaptureSurface(window_);
  EXPECT_EQ(c.At(100, 100), 0x000000u);
  RECT update;
  EXPECT_FALSE(GetUpdateRect(window_, &update, FALSE));
}

TEST_F(ToolDrawingTest, TheCurvedStielShowsItsPreviewFromTheSecondPointAndFollowsTheMouse) {
  PaintBackground();
  const std::vector<uint32_t> background = CaptureSurface(window_).pixels;
  std::vector<uint32_t> seen[4];
  static int step;
  step = 0;
  struct Run {
    HWND window;
    std::vector<uint32_t>* seen;
  } run{window_, seen};
  // Each idle moment: look at the view, then act once more.
  SetIdleHook(
      [](void* context) {
        Run* r = static_cast<Run*>(context);
        HWND w = r->window;
        switch (step++) {
          case 0: InjectMouse(w, WM_LBUTTONDOWN, 100, 100, MK_LBUTTON); break;
          case 1: r->seen[0] = CaptureSurface(w).pixels; InjectMouse(w, WM_MOUSEMOVE, 120, 110, MK_LBUTTON); break;
          case 2: r->seen[1] = CaptureSurface(w).pixels; InjectMouse(w, WM_LBUTTONUP, 120, 110); break;
          case 3: InjectMouse(w, WM_LBUTTONDOWN, 200, 150, MK_LBUTTON); break;
          case 4: r->seen[2] = CaptureSurface(w).pixels; InjectMouse(w, WM_MOUSEMOVE, 260, 90, MK_LBUTTON); break;
          case 5: r->seen[3] = CaptureSurface(w).pixels; InjectRightClick(w, 5, 5); break;
          default: break;
        }
      },
      &run, 50);
  RunCurvedStielTool(window_);
  SetIdleHook(nullptr, nullptr);
  EXPECT_EQ(Differences(seen[0], background), 0);  // a single point: no preview
  EXPECT_EQ(Differences(seen[1], background), 0);
  EXPECT_GT(Differences(seen[2], background), 50);  // the curve to the pressed point
  EXPECT_GT(Differences(seen[3], seen[2]), 50);     // and after the mouse
}

TEST_F(ToolDrawingTest, ARailOfASinglePointIsNotDrawnFromTheSamplesOfAnEarlierCurve) {
  PaintBackground();
  const std::vector<uint32_t> background = CaptureSurface(window_).pixels;
  for (int i = 0; i < 6; ++i) SetRecPoint(gNewObject, 0, i, 400 + 200 * (i / 2), 400 + 300 * (i % 2));
  HDC dc = GetDC(window_);
  SetROP2(dc, R2_NOTXORPEN);
  const int left = PreviewLeftRailCurve(4, dc, 0);
  EXPECT_GT(left, 10);
  EXPECT_GT(PreviewRightRailCurve(5, dc, left), 10);
  const std::vector<uint32_t> both = CaptureSurface(window_).pixels;
  EXPECT_EQ(PreviewLeftRailCurve(0, dc, 0), 0);  // one control point each: nothing drawn
  EXPECT_EQ(PreviewRightRailCurve(1, dc, left), 0);
  EXPECT_EQ(Differences(CaptureSurface(window_).pixels, both), 0);
  DrawCurveSideB(left, dc);  // side B kept the left rail while the right one was sampled
  DrawCurveSideA(gCurvePointCount, dc);
  ReleaseDC(window_, dc);
  EXPECT_EQ(Differences(CaptureSurface(window_).pixels, background), 0);
}

}  // namespace
