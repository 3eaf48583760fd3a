// Start-up before the first window: blocks checked at once, defaults, folders, the start jump.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "design/object_list.h"
#include "design/stitch_params.h"
#include "files/files_globals.h"
#include "lettering/lettering_globals.h"
#include "platform/sys.h"
#include "platform/ui_hooks.h"
#include "shell/startup.h"
#include "tests/shell/shell_fixture.h"

namespace {

// Runs PrepareStartupState in a scratch home folder and checks the globals, folders and message
// boxes it leaves behind. The fixture must redirect HOME, the program folder and the message box
// hook before start-up runs, and puts them back afterwards. Shown boxes collect in a global list,
// since the hook is a plain function without a context argument. The failure test sets a block
// size that cannot be allocated, and the last test calls the palette copy directly on prepared
// tables.
struct ShownBox {
  std::string text, caption;
};
std::vector<ShownBox> gShownBoxes;

// Copies both texts, so the caller's pointers need not outlive the call, and answers OK at once
// instead of waiting for a user.
int RecordMessageBox(WindowHandle, const char* text, const char* caption, uint32_t) {
  gShownBoxes.push_back({text, caption});
  return MSGBOX_ANSWER_OK;
}

class StartupStateTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    // The process id keeps test processes running side by side out of one another's folder;
    // remove_all clears what an earlier process with the same id left.
    home_ = std::filesystem::temp_directory_path() / ("qv-startup-" + std::to_string(getpid()));
    std::filesystem::remove_all(home_);
    std::filesystem::create_directories(home_ / "program");
    const char* old = std::getenv("HOME");
    // Copied before setenv, which may invalidate the pointer from getenv; a null pointer cannot
    // construct a string.
    oldHome_ = old ? old : "";
    setenv("HOME", home_.c_str(), 1);
    SetProgramFolderOverride((home_ / "program").c_str());
    gShownBoxes.clear();
    SetMessageBoxHook(RecordMessageBox);
  }
  // Runs even when a failed ASSERT ends a test early, so later tests in the process do not inherit
  // the hook or the scratch HOME.
  void TearDown() override {
    SetMessageBoxHook(nullptr);
    SetFixedBlockFailureSize(0);
    SetProgramFolderOverride(nullptr);
    setenv("HOME", oldHome_.c_str(), 1);
    std::filesystem::remove_all(home_);
    ShellTest::TearDown();
  }
  std::filesystem::path home_;
  std::string oldHome_;
};

TEST_F(StartupStateTest, StartsWithLayerOneHoldingOnlyTheStartJumpAndTheDefaults) {
  ASSERT_TRUE(PrepareStartupState());
  EXPECT_TRUE(gShownBoxes.empty());
  EXPECT_EQ(gDesign, gLayerBuffers[0]);
  EXPECT_EQ(ListNumbers(), std::vector<int>({1}));
  EXPECT_EQ(RecType(gDesign, 0), OBJ_JUMP);
  EXPECT_EQ(RecPointCount(gDesign, 0), 2);
  // The start jump holds number 1, so the next object gets 2.
  EXPECT_EQ(NewObjectNumber(), 2);
  // Layers count from 1 and buffers from 0: layers 2 to 51 are buffers 1 to 50, although the layer
  // count starts at 15.
  for (int layer = 2; layer <= 51; ++layer) EXPECT_EQ(GetU32(gLayerBuffers[layer - 1], 0), 0u) << layer;

  EXPECT_EQ(gLayerCount, 15);
  EXPECT_EQ(gCurrentLayer, 1);
  EXPECT_EQ(gOutputFormat, FMT_DST);
  EXPECT_EQ(gView.zoomDivisor, 4);
  EXPECT_EQ(gView.zoomMultiplier, 1);
  EXPECT_EQ(gView.gridSize, 500);
  EXPECT_EQ(gGridShown, 1);
  EXPECT_EQ(gUnits, UNITS_INCH);
  EXPECT_STREQ(gDesignName, "QUORV_INIT");
  EXPECT_EQ(gAlertDetail, -1);
  EXPECT_EQ(gPaintState, 0);
  EXPECT_EQ(gStitchParams.satinDensity, 60);
  EXPECT_EQ(gStitchParams.fillPattern, 10);
  EXPECT_EQ(gStitchParams.underlayDensity, 20);
  EXPECT_EQ(gBoldness, 100);
  EXPECT_EQ(gThreadColours[8], 0xCD84DDu);
  EXPECT_EQ(gThreadChartNumbers[8], 57);
  EXPECT_EQ(gThreadColours[33], 0u);
}

TEST_F(StartupStateTest, FindsTheProgramFolderAndCreatesTheStylesFolderUnderTheHome) {
  ASSERT_TRUE(PrepareStartupState());
  EXPECT_EQ(std::filesystem::path(gProgramFolder), home_ / "program");
  EXPECT_TRUE(std::filesystem::is_directory(home_ / "Documents" / "Quorvane"));
  EXPECT_TRUE(std::filesystem::is_directory(home_ / "Documents" / "Quorvane" / "Monogram Styles"));
  // An existing folder is no failure: a second start finds both and starts the same.
  ASSERT_TRUE(PrepareStartupState());
  EXPECT_TRUE(std::filesystem::is_directory(home_ / "Documents" / "Quorvane" / "Monogram Styles"));
}

TEST_F(StartupStateTest, AMissingBlockEndsStartUpWithTheMemoryMessageBeforeAnyWindow) {
  // The sizes reach the stitch list and machine-file buffer, the design buffers, the catalogue
  // and per-layer motif blocks, the lace library and the style record.
  for (uint32_t failing : {4000000u, 2000000u, 100000u, 30000u, 380u}) {
    gShownBoxes.clear();
    SetFixedBlockFailureSize(failing);
    EXPECT_FALSE(PrepareStartupState()) << failing;
    // Switched off before the ASSERT below, which may leave the test.
    SetFixedBlockFailureSize(0);
    ASSERT_EQ(gShownBoxes.size(), 1u) << failing;
    EXPECT_EQ(gShownBoxes[0].text, "Memory Allocation failure please restart the program");
    EXPECT_EQ(gShownBoxes[0].caption, "Alert");
    // Nothing stays allocated, so nothing can be used or freed again after the failure.
    EXPECT_EQ(gDesign, nullptr);
    EXPECT_EQ(gStitchList, nullptr);
    EXPECT_EQ(gLaceLibrary, nullptr);
    for (uint8_t* buffer : gLayerBuffers) EXPECT_EQ(buffer, nullptr);
    for (uint8_t* block : gSlotMotifBuffers) EXPECT_EQ(block, nullptr);
    // SetUp emptied the home, so a folder here would mean that folders were created before the
    // blocks were known to be complete.
    EXPECT_FALSE(std::filesystem::exists(home_ / "Documents" / "Quorvane")) << failing;
  }
}

TEST_F(StartupStateTest, LayerColourTablesTakeTheThirtyThreePaletteColours) {
  ASSERT_TRUE(PrepareStartupState());
  for (int i = 33; i < 64; ++i) gThreadColours[i] = 0x123456;  // whatever lies past the palette
  // A marker in the table just past layer 15, to show a copy that runs one layer too far.
  gSlotThreadColours[16][0] = 0xABCDEF;
  CopyPaletteToLayerTables();
  for (int layer = 1; layer <= 15; ++layer) {
    for (int i = 0; i < 33; ++i) EXPECT_EQ(gSlotThreadColours[layer][i], gThreadColours[i]) << layer << " " << i;
    // The source held 0x123456 at 33 and 34, so a zero here shows that the copy took entries 0 to
    // 32 and no more.
    EXPECT_EQ(gSlotThreadColours[layer][33], 0u);
    EXPECT_EQ(gSlotThreadColours[layer][34], 0u);
  }
  EXPECT_EQ(gSlotThreadColours[16][0], 0xABCDEFu);  // beyond the 15 layers nothing changes
}

}  // namespace
