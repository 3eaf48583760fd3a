// The glyph-editing and insertion dialogs run from their commands: the character, variant and
// end point chosen load that glyph into the layer; the number typed sets the insertion point.
#include <gtest/gtest.h>

#include "design/core_state.h"
#include "design/object_list.h"
#include "resources/resource_ids.h"
#include "shell/further_commands.h"
#include "tests/shell/dialog_fixture.h"
#include "tests/support/core_fixture.h"
#include "tests/support/lettering_fixture.h"

using GlyphDialogsTest = ProgramDialogTest;

TEST_F(GlyphDialogsTest, EditCharacterLoadsTheChosenGlyph) {
  InstallGlyphSet({}, {});
  CommitStartJump();
  // The key is the character code times ten plus the variant, with the body as 0. B is 66, so its
  // body is 660; C with SCP 1 is 67 * 10 + 1 = 671; D with SCP 3 is 683.
  const struct {
    const char* name;
    std::vector<ScriptStep> steps;
    int key, endPoint;
  } cases[] = {
      {"the body of B ending at point 4",
       {StepSetText(IDC_GLYPH_CHARACTER, "B"), StepSetText(IDC_GLYPH_END_POINT, "4"), StepClick(IDC_GLYPH_BODY),
        StepClick(IDC_GLYPH_OK)},
       660, 4},
      {"SCP 1 is chosen at opening; an end point outside 1..5 is 1",
       {StepSetText(IDC_GLYPH_CHARACTER, "C"), StepSetText(IDC_GLYPH_END_POINT, "7"), StepClick(IDC_GLYPH_OK)}, 671, 1},
      {"SCP 3", {StepSetText(IDC_GLYPH_CHARACTER, "D"), StepClick(1197), StepClick(IDC_GLYPH_OK)}, 683, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ScriptDialog("IDD_EDITCHARACTER", c.steps);
    EditGlyphCommand(owner, nullptr);
    EXPECT_EQ(RecWord(gDesign, 0, REC_UNDERLAY_DENSITY), c.key);
    EXPECT_EQ(RecWord(gDesign, 0, REC_PARAM34), c.endPoint);
    // The record at offset 0 is still object 1 after each case, so a newly chosen glyph replaces
    // the one before it and is not appended.
    EXPECT_EQ(RecNumber(gDesign, 0), 1);
    EXPECT_EQ(NewObjectWord(REC_UNDERLAY_DENSITY), c.key);
  }
  // Cancel leaves the layer as it was.
  const std::vector<uint8_t> before(gDesign, gDesign + gFreeOffset);
  ScriptDialog("IDD_EDITCHARACTER", {StepSetText(IDC_GLYPH_CHARACTER, "E"), StepClick(IDC_GLYPH_CANCEL)});
  EditGlyphCommand(owner, nullptr);
  EXPECT_TRUE(std::equal(before.begin(), before.end(), gDesign));
  EXPECT_EQ(PendingScriptAnswers(), 0);
}

TEST_F(GlyphDialogsTest, InsertAfterSetsTheInsertionPoint) {
  BuildWalkList(4);  // objects 1..5, the template at 6
  // Inserting after 5 would give the new object number 6, which the template already has. That is
  // plain appending, so insert mode stays off.
  const struct {
    const char* name;
    std::vector<ScriptStep> steps;
    int after;  // 0: no insertion
  } cases[] = {
      {"after object 3", {StepSetText(IDC_INSERT_AFTER_NUMBER, "3"), StepClick(IDOK)}, 3},
      {"the shown 1", {StepClick(IDOK)}, 1},
      {"after the last object is no insertion", {StepSetText(IDC_INSERT_AFTER_NUMBER, "5"), StepClick(IDOK)}, 0},
      {"cancel", {StepSetText(IDC_INSERT_AFTER_NUMBER, "2"), StepClick(IDCANCEL)}, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // An accepted case leaves insert mode on and the template renumbered, for example to 4 after
    // object 3, so both are put back first.
    gInsertMode = 0;
    SetNewObjectNumber(6);
    ScriptDialog("IDD_INSERTBLOCK", c.steps);
    InsertAfterCommand(owner, nullptr);
    EXPECT_EQ(gSelectionFirst, 0) << "painting is not left suppressed";
    if (c.after == 0) {
      EXPECT_EQ(gInsertMode, 0);
      continue;
    }
    EXPECT_EQ(gInsertMode, 1);
    EXPECT_EQ(gInsertAfterOffset, FindObjectByNumber(c.after));
    // The template takes the number right after the chosen object: 3 gives 4.
    EXPECT_EQ(NewObjectNumber(), c.after + 1);
  }
  EXPECT_EQ(PendingScriptAnswers(), 0);
}
