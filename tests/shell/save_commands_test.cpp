// The saves of the running program: the design file of the merged layers.
#include <filesystem>
#include <string>

#include "design/object_list.h"
#include "files/files_globals.h"
#include "lettering/lettering_blocks.h"
#include "lettering/lettering_globals.h"
#include "platform/sys.h"
#include "shell/command_handler.h"
#include "shell/panel.h"
#include "shell/shell_globals.h"
#include "tests/shell/program_fixture.h"

namespace {

class SaveCommandsTest : public ProgramTest {
 protected:
  void StartWithInitials() {
    ASSERT_TRUE(Start(1008, 642));
    TypeIntoField(gLetter1Edit, "A");
    TypeIntoField(gLetter2Edit, "B");
    TypeIntoField(gLetter3Edit, "C");
    PressTab();
  }
  void Key(int id) { SendMessage(gMainWindow, WM_COMMAND, 0x10000u | static_cast<unsigned>(id), 0); }
  std::string Path(const char* name) { return home_ + "/" + name; }
};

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

  // A full device keeps the earlier file and the mark.
  std::vector<uint8_t> before(static_cast<size_t>(GetFileLength(path.c_str())));
  ReadWholeFile(path.c_str(), before.data(), static_cast<uint32_t>(before.size()));
  SetWriteFailureAfter(100);
  ScriptSaveFile(path.c_str());
  ScriptMessageBox(IDYES);  // replace the earlier file
  ScriptDialog("IDD_ERRMESSAGE_DIALOG", {StepClick(IDOK)});
  Key(CMD_SAVE_DESIGN);
  SetWriteFailureAfter(-1);
  EXPECT_EQ(gAlertNumber, ALERT_DEVICE_FULL);
  PumpProgram();
  std::vector<uint8_t> after(before.size());
  EXPECT_EQ(ReadWholeFile(path.c_str(), after.data(), static_cast<uint32_t>(after.size())),
            static_cast<int64_t>(before.size()));
  EXPECT_EQ(after, before);
}

}  // namespace
