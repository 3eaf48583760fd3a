// The main window's menu bar: every command of the table is an item, key texts match the
// accelerator table, items that are not built stay greyed, the menu states grey and rename
// real items, choosing an item runs its command, and the bar shows on the window's picture.
#include <cstring>
#include <string>

#include "design/design_globals.h"
#include "platform/sys.h"
#include "resources/program_resources.h"
#include "resources/resource_ids.h"
#include "shell/command_handler.h"
#include "shell/command_table.h"
#include "shell/menu_state.h"
#include "shell/shell_globals.h"
#include "tests/shell/program_fixture.h"

namespace {

class MainMenuTest : public ProgramTest {};

std::string ItemText(UINT id) {
  char text[128];
  GetMenuString(GetMenu(gMainWindow), id, text, sizeof text, MF_BYCOMMAND);
  return text;
}

bool Greyed(UINT id) { return (GetMenuState(GetMenu(gMainWindow), id, MF_BYCOMMAND) & MF_GRAYED) != 0; }

// The key text an accelerator entry shows: "Ctrl+Alt+P", "Alt+[", "Shift+Ins".
std::string KeyText(const ACCEL& a) {
  std::string text;
  if (a.fVirt & FSHIFT) text += "Shift+";
  if (a.fVirt & FCONTROL) text += "Ctrl+";
  if (a.fVirt & FALT) text += "Alt+";
  if (a.key == VK_INSERT) return text + "Ins";
  if (a.key == VK_OEM_MINUS) return text + "-";
  if (a.key == VK_OEM_4) return text + "[";
  return text + static_cast<char>(a.key);
}

TEST_F(MainMenuTest, EveryCommandOfTheTableIsAnItemWithTheKeyOfItsAccelerator) {
  ASSERT_TRUE(Start(1008, 642));
  HMENU bar = GetMenu(gMainWindow);
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(gMenu, bar);
  int commands = 0;
  for (int i = 0; i < gCommandTableCount; ++i) {
    const CommandEntry& e = gCommandTable[i];
    if (e.id <= 0) continue;
    ++commands;
    EXPECT_NE(GetMenuState(bar, static_cast<UINT>(e.id), MF_BYCOMMAND), MENU_ITEM_MISSING) << e.id;
    if (!e.built) {
      EXPECT_TRUE(Greyed(static_cast<UINT>(e.id))) << e.id << " is not built";
    }
  }
  EXPECT_GT(commands, 100);
  // Each key text beside an item is a key of the accelerator table that sends that item's id.
  const ACCEL* table = nullptr;
  int count = 0;
  MainAccelerators(&table, &count);
  ASSERT_EQ(count, 38);  // the 36 keys and the two of copying and pasting objects
  for (int i = 0; i < gCommandTableCount; ++i) {
    const CommandEntry& e = gCommandTable[i];
    const char* tab = e.id > 0 ? std::strchr(e.label, '\t') : nullptr;
    if (tab == nullptr) continue;
    bool found = false;
    for (int k = 0; k < count; ++k) found = found || (table[k].cmd == e.id && KeyText(table[k]) == tab + 1);
    EXPECT_TRUE(found) << e.label;
  }
}

TEST_F(MainMenuTest, EveryCommandIdOfTheHandlersTableIsInTheMenu) {
  ASSERT_TRUE(Start(1008, 642));
  const int ids[] = {40001, 40002, 40005, 40006, 40007, 40008, 40013, 40014, 40015, 40016, 40017, 40020, 40021,
                     40022, 40023, 40024, 40025, 40026, 40027, 40028, 40030, 40031, 40034, 40035, 40036, 40037,
                     40038, 40039, 40040, 40042, 40043, 40045, 40047, 40049, 40050, 40051, 40053, 40054, 40055,
                     40056, 40057, 40058, 40059, 40060, 40061, 40062, 40063, 40064, 40065, 40066, 40067, 40068,
                     40069, 40070, 40071, 40072, 40073, 40074, 40075, 40076, 40077, 40082, 40085, 40087, 40088,
                     40089, 40090, 40131, 40134, 40138, 40139, 40142, 40143, 40145, 40149, 40150, 40159};
  for (int id : ids)
    EXPECT_NE(GetMenuState(GetMenu(gMainWindow), static_cast<UINT>(id), MF_BYCOMMAND), MENU_ITEM_MISSING) << id;
}

TEST_F(MainMenuTest, MenuStatesGreyAndRenameTheRealItems) {
  ASSERT_TRUE(Start(1008, 642));
  UpdateMenuState(MENU_NO_SELECTION);
  EXPECT_TRUE(Greyed(CMD_JOIN_FOLLOWING_SATIN));
  EXPECT_FALSE(Greyed(CMD_SELECT_ALL));
  UpdateMenuState(MENU_SELECTION);
  EXPECT_FALSE(Greyed(CMD_JOIN_FOLLOWING_SATIN));
  EXPECT_FALSE(Greyed(CMD_EDIT_STITCHES));  // enabled by the state, and built
  UpdateMenuState(MENU_SLOW_SPEED);
  EXPECT_EQ(ItemText(CMD_TOGGLE_SLOW_SPEED), "Set Normal Speed\tCtrl+D");
  UpdateMenuState(MENU_STITCH_VIEW);
  EXPECT_EQ(ItemText(CMD_TOGGLE_STITCH_VIEW), "Show outlines\tAlt+T");
  EXPECT_TRUE(Greyed(CMD_NEW_DESIGN));
  UpdateMenuState(MENU_OUTLINE_VIEW);
  EXPECT_EQ(ItemText(CMD_TOGGLE_STITCH_VIEW), "Show stitches\tAlt+T");
  EXPECT_FALSE(Greyed(CMD_NEW_DESIGN));
}

TEST_F(MainMenuTest, ChoosingAnItemRunsItsCommandAndAGreyedItemSendsNothing) {
  ASSERT_TRUE(Start(1008, 642));
  ASSERT_TRUE(ChooseMenuItemByLabel(gMainWindow, "Set Slow Speed"));
  Pump();
  EXPECT_EQ(gLongStitchMode, -1);
  EXPECT_EQ(ItemText(CMD_TOGGLE_SLOW_SPEED), "Set Normal Speed\tCtrl+D");
  ASSERT_TRUE(ChooseMenuItem(gMainWindow, CMD_TOGGLE_SLOW_SPEED));
  Pump();
  EXPECT_EQ(gLongStitchMode, 0);
  // Any command whose operation is not built yet is greyed and sends nothing.
  for (int i = 0; i < gCommandTableCount; ++i)
    if (gCommandTable[i].id != 0 && !gCommandTable[i].built) {
      EXPECT_FALSE(ChooseMenuItem(gMainWindow, gCommandTable[i].id)) << gCommandTable[i].label;
      break;
    }
  EXPECT_FALSE(ChooseMenuItemByLabel(gMainWindow, "No such item"));
  EXPECT_TRUE(HarnessFailures().empty());
}

TEST_F(MainMenuTest, OpeningAMenuSendsInitMenuWithTheBar) {
  ASSERT_TRUE(Start(1008, 642));
  gMenu = nullptr;
  ASSERT_TRUE(OpenMenu(gMainWindow, "Edit"));
  EXPECT_EQ(gMenu, GetMenu(gMainWindow));
  CloseMenus();
  EXPECT_FALSE(OpenMenu(gMainWindow, "Nothing"));
}

TEST_F(MainMenuTest, TheWindowPictureHoldsTheBarsAboveTheClientArea) {
  ASSERT_TRUE(Start(1008, 642));
  int band = GetWindowBandHeight(gMainWindow);
  Capture window = CaptureWindow(gMainWindow);
  Capture client = CaptureClient(gMainWindow);
  EXPECT_EQ(window.width, client.width);
  EXPECT_EQ(window.height, client.height + band);
  // The client area's picture sits below the band, unchanged.
  int same = 0, total = 0;
  for (int y = 0; y < client.height; y += 7)
    for (int x = 0; x < client.width; x += 7, ++total) same += window.At(x, y + band) == client.At(x, y);
  EXPECT_GT(same, total * 95 / 100);
  // The panel keeps its size: the client area is what the work area asked for.
  RECT r;
  GetClientRect(gMainWindow, &r);
  EXPECT_EQ(r.bottom, 642);
}

}  // namespace
