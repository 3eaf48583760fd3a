// Common dialogs answered by script: open and save (filters, folder, default extension,
// must-exist, overwrite prompt, chosen filter, short buffers), the colour chooser, and the
// print dialog with a printed page in a PDF file whose picture matches the drawing.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include <sys/stat.h>

#include "platform/sys.h"
#include "tests/support/window/window_fixture.h"

namespace {

// The list is pairs of NUL-ended strings, a label and then its pattern, and an empty string ends
// it. Filters are counted from 1, so *.mkq is number 2.
const char kDesignFilters[] = "Kavrel Files  (*.KVR)\0*.kvr\0MacKavrel Files  (*.MKQ)\0*.mkq\0\0";

// The ASSERT returns from this helper only; the calling test carries on after a failure.
void Touch(const std::string& path) {
  FILE* f = std::fopen(path.c_str(), "wb");
  ASSERT_NE(f, nullptr);
  std::fputs("x", f);
  std::fclose(f);
}

// The fixture builds an OPENFILENAME whose pointers lead into its own members, so the buffers
// outlive the dialog calls made in a test body. Tests then change just the fields they care about.
class CommonDialogTest : public WindowTest {
 protected:
  std::string folder;
  char file[260] = {};
  char title[512] = {};
  OPENFILENAME ofn{};
  void SetUp() override {
    WindowTest::SetUp();
    folder = TestFolder();
    ofn = OPENFILENAME{};
    ofn.lStructSize = 88;
    ofn.lpstrFilter = kDesignFilters;
    ofn.lpstrFile = file;
    ofn.nMaxFile = sizeof file;
    ofn.lpstrFileTitle = title;
    ofn.nMaxFileTitle = sizeof title;
    std::string windowsStyle = folder;
    // The folder is handed over with backslashes, while the first test expects it recorded with
    // forward slashes: "/t/x" goes in as "\t\x\" and is recorded as "/t/x/".
    for (char& c : windowsStyle)
      if (c == '/') c = '\\';
    // Kept in a member because ofn holds only a pointer to its characters; a local string would be
    // gone before the test body runs.
    initial = windowsStyle + "\\";
    ofn.lpstrInitialDir = initial.c_str();
  }
  std::string initial;
};

TEST_F(CommonDialogTest, OpenReturnsThePathAndTheChosenFilterAndRefusesMissingFiles) {
  Touch(folder + "/design.KVR");
  ofn.Flags = OFN_FILEMUSTEXIST | OFN_HIDEREADONLY;
  // Answers are queued before the call that uses them. The 2 is the filter the user picks, and it
  // comes back in nFilterIndex.
  ScriptOpenFile((folder + "/design.KVR").c_str(), 2);
  ASSERT_TRUE(GetOpenFileName(&ofn));
  EXPECT_EQ(std::string(file), folder + "/design.KVR");
  EXPECT_STREQ(title, "design.KVR");
  EXPECT_EQ(ofn.nFilterIndex, 2u);
  // Both offsets count from the start of the buffer: in "/t/design.KVR" the name begins at 3 and
  // the extension, past the dot, at 10.
  EXPECT_EQ(std::string(file + ofn.nFileOffset), "design.KVR");
  EXPECT_EQ(std::string(file + ofn.nFileExtension), "KVR");
  const DialogRecord& r = DialogRecords().back();
  EXPECT_EQ(r.kind, "open");
  ASSERT_EQ(r.filters.size(), 2u);
  EXPECT_EQ(r.filters[0].first, "Kavrel Files  (*.KVR)");
  EXPECT_EQ(r.filters[1].second, "*.mkq");
  EXPECT_EQ(r.initialDir, folder + "/");
  // This is the filter the dialog opened with, not the one picked: nFilterIndex went in as 0 and
  // is recorded as 1.
  EXPECT_EQ(r.filterIndex, 1);

  // A missing file is refused with a message and the dialog comes again.
  ScriptOpenFile((folder + "/absent.kvr").c_str());
  // Three answers are used in turn: the missing path, OK to the message, and a cancel that ends
  // the reopened dialog.
  ScriptMessageBox(IDOK);
  ScriptCancelFile(false);
  std::strcpy(file, "");
  EXPECT_FALSE(GetOpenFileName(&ofn));
  // A cancel also returns false, so the zero error code is what tells it from a failure.
  EXPECT_EQ(CommDlgExtendedError(), 0u);
  bool told = false;
  for (const DialogRecord& d : DialogRecords()) told |= d.kind == "message box" && d.text.find("absent.kvr") != std::string::npos;
  EXPECT_TRUE(told);
}

TEST_F(CommonDialogTest, SaveAddsTheDefaultExtensionAsksBeforeOverwritingAndMindsTheBuffer) {
  ofn.Flags = OFN_OVERWRITEPROMPT;
  ofn.lpstrDefExt = "dst";
  // The buffer works both ways: its text is the name the dialog starts with, and the chosen path
  // replaces it.
  std::strcpy(file, "QUORV_INIT");
  ScriptSaveFile((folder + "/monogram").c_str());
  ASSERT_TRUE(GetSaveFileName(&ofn));
  EXPECT_EQ(std::string(file), folder + "/monogram.dst");
  EXPECT_EQ(DialogRecords().back().presetFile, "QUORV_INIT");
  EXPECT_EQ(DialogRecords().back().defaultExtension, "dst");

  Touch(folder + "/monogram.dst");
  ScriptSaveFile((folder + "/monogram.dst").c_str());
  ScriptMessageBox(IDNO);  // do not replace: choose again
  // A name that already has an extension keeps it, capitals included, so ".dst" is not added.
  ScriptSaveFile((folder + "/other.DST").c_str());
  ASSERT_TRUE(GetSaveFileName(&ofn));
  EXPECT_EQ(std::string(file), folder + "/other.DST");

  // "/a-long-name.dst" alone needs 17 bytes with its NUL, so 8 cannot hold the path, and the call
  // fails with an error code instead of looking like a cancel.
  char tiny[8];
  ofn.lpstrFile = tiny;
  ofn.nMaxFile = sizeof tiny;
  ScriptSaveFile((folder + "/a-long-name.dst").c_str());
  EXPECT_FALSE(GetSaveFileName(&ofn));
  EXPECT_EQ(CommDlgExtendedError(), FNERR_BUFFERTOOSMALL);
}

TEST_F(CommonDialogTest, ColourChooserTakesInitialAndCustomColours) {
  COLORREF custom[16];
  // Every slot gets a different colour, so a shifted or swapped entry would show; slot 3 is
  // RGB(30, 0, 252).
  for (int i = 0; i < 16; ++i) custom[i] = RGB(i * 10, 0, 255 - i);
  CHOOSECOLOR cc{};
  cc.lStructSize = sizeof cc;
  cc.rgbResult = RGB(240, 240, 240);
  cc.lpCustColors = custom;
  cc.Flags = CC_RGBINIT | CC_FULLOPEN;
  ScriptColour(RGB(12, 34, 56));
  ASSERT_TRUE(ChooseColor(&cc));
  EXPECT_EQ(cc.rgbResult, RGB(12, 34, 56));
  const DialogRecord& r = DialogRecords().back();
  EXPECT_EQ(r.kind, "colour");
  EXPECT_EQ(r.customColours.size(), 16u);
  EXPECT_EQ(r.customColours[3], RGB(30, 0, 252));
  EXPECT_EQ(r.flags, static_cast<UINT>(CC_RGBINIT | CC_FULLOPEN));

  ScriptCancelColour();
  EXPECT_FALSE(ChooseColor(&cc));
  EXPECT_EQ(cc.rgbResult, RGB(12, 34, 56));  // unchanged on cancel
}

// The same picture for the page and for the reference canvas.
void DrawPage(HDC hdc, int width, int height) {
  // Painting the whole surface white first gives page and bitmap the same start. The right and
  // bottom edges of a RECT are exclusive, so this covers exactly width by height.
  RECT all{0, 0, width, height};
  FillRect(hdc, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  HPEN grey = CreatePen(PS_SOLID, 2, RGB(140, 140, 140));
  HGDIOBJ old = SelectObject(hdc, grey);
  int cx = width / 2, cy = height / 2;
  MoveToEx(hdc, cx - 600, cy, nullptr);
  LineTo(hdc, cx + 600, cy);
  MoveToEx(hdc, cx, cy - 600, nullptr);
  LineTo(hdc, cx, cy + 600);
  const COLORREF shades[] = {RGB(120, 20, 20), RGB(200, 40, 40), RGB(250, 120, 120)};
  // Each new pen is selected before the previous one is deleted, because a pen must not be deleted
  // while a context still uses it. The variable grey ends up holding the last pen.
  for (int i = 0; i < 300; ++i) {
    HPEN pen = CreatePen(PS_SOLID, (i % 3 == 0) ? 1 : 4, shades[i % 3]);
    SelectObject(hdc, pen);
    DeleteObject(grey);
    grey = pen;
    // The multipliers scatter the line ends: for i = 10 the line runs from (cx - 470, cy - 130) to
    // (cx - 450, cy + 30).
    MoveToEx(hdc, cx - 500 + i * 3, cy - 300 + (i * 37) % 200, nullptr);
    LineTo(hdc, cx - 480 + i * 3, cy + 200 - (i * 53) % 180);
  }
  // Putting the first pen back frees the last one for deletion, and the ellipse is drawn with that
  // first pen.
  SelectObject(hdc, old);
  DeleteObject(grey);
  Ellipse(hdc, cx + 100, cy + 100, cx + 400, cy + 300);
  TextOut(hdc, 100, 100, "Bitmap Printing Test", 20);
}

TEST_F(CommonDialogTest, APrintedPageInAPdfHoldsThePictureDrawn) {
  std::string pdf = folder + "/page.pdf";
  PRINTDLG pd{};
  pd.lStructSize = 66;
  pd.Flags = PD_RETURNDC;
  ScriptPrintToFile(pdf.c_str());
  ASSERT_TRUE(PrintDlg(&pd));
  ASSERT_NE(pd.hDC, nullptr);
  EXPECT_EQ(pd.hDevMode, nullptr);
  int width = GetDeviceCaps(pd.hDC, HORZRES), height = GetDeviceCaps(pd.hDC, VERTRES);
  EXPECT_EQ(GetDeviceCaps(pd.hDC, LOGPIXELSX), 300);
  // DrawPage reaches 600 pixels from the centre, so a page this large holds the whole cross.
  EXPECT_GT(width, 2000);
  EXPECT_GT(height, 2000);
  DOCINFO doc{sizeof(DOCINFO), "Bitmap Printing Test", nullptr, nullptr, 0};
  // Drawing must fall between StartPage and EndPage, inside StartDoc and EndDoc; these calls
  // return a positive value on success.
  ASSERT_GT(StartDoc(pd.hDC, &doc), 0);
  ASSERT_GT(StartPage(pd.hDC), 0);
  DrawPage(pd.hDC, width, height);
  ASSERT_GT(EndPage(pd.hDC), 0);
  ASSERT_GT(EndDoc(pd.hDC), 0);
  DeleteDC(pd.hDC);

  HDC mem = CreateCompatibleDC(nullptr);
  HBITMAP bm = CreateCompatibleBitmap(mem, width, height);
  HGDIOBJ old = SelectObject(mem, bm);
  DrawPage(mem, width, height);
  Capture expected = CaptureBitmap(bm);
  // The bitmap is taken out of the context before it is deleted, and its pixels have been captured
  // by then.
  SelectObject(mem, old);
  DeleteObject(bm);
  DeleteDC(mem);

  int w = 0, h = 0;
  std::vector<uint8_t> rgb;
  ASSERT_TRUE(ReadPdfImage(pdf, &w, &h, &rgb));
  // The sizes must match before the loop, which indexes rgb by the pixel count of the expected
  // picture.
  ASSERT_EQ(w, width);
  ASSERT_EQ(h, height);
  size_t differing = 0;
  for (size_t i = 0; i < expected.pixels.size(); ++i) {
    uint32_t p = expected.pixels[i];
    // Three bytes are packed as 0xRRGGBB to match the captured pixels: 120, 20, 20 becomes
    // 0x781414.
    uint32_t q = (static_cast<uint32_t>(rgb[3 * i]) << 16) | (rgb[3 * i + 1] << 8) | rgb[3 * i + 2];
    differing += p != q;
  }
  EXPECT_EQ(differing, 0u);

  // A cancelled print dialog gives no context.
  ScriptCancelPrint();
  PRINTDLG again{};
  again.Flags = PD_RETURNDC;
  EXPECT_FALSE(PrintDlg(&again));
  EXPECT_EQ(again.hDC, nullptr);
}

}  // namespace

#include "platform/ui_hooks.h"

namespace {

TEST_F(CommonDialogTest, TheCoresDialogHooksReachTheLayer) {
  InstallCoreDialogHooks();
  ScriptMessageBox(IDOK);
  // The call goes through the installed hook to the scripted message box, and IDOK comes back as
  // the core's own answer code.
  EXPECT_EQ(ShowMessageBox(nullptr, "The font you have choosen is corrupted \nplease reload this font.", "Corrupted Font",
                           MSGBOX_OK),
            MSGBOX_ANSWER_OK);
  EXPECT_EQ(DialogRecords().back().name, "Corrupted Font");

  Touch(folder + "/Prefs.pxx");
  char path[260] = "";
  char name[64] = "";
  FileDialogRequest r{};
  r.mode = FILE_DIALOG_OPEN;
  r.flags = FD_FILE_MUST_EXIST;
  r.filters = "Kavrel Preference (*.PXX)\0*.pxx\0\0";
  r.initialFolder = folder.c_str();
  r.path = path;
  r.pathSize = sizeof path;
  r.title = name;
  r.titleSize = sizeof name;
  ScriptOpenFile((folder + "/Prefs.pxx").c_str());
  ASSERT_EQ(RunFileDialog(&r), 1);
  EXPECT_EQ(std::string(path), folder + "/Prefs.pxx");
  EXPECT_STREQ(name, "Prefs.pxx");
  EXPECT_EQ(r.filterIndex, 1u);
  // The argument tells the two file dialogs apart: true cancels a save, false an open.
  ScriptCancelFile(true);
  r.mode = FILE_DIALOG_SAVE;
  EXPECT_EQ(RunFileDialog(&r), 0);
  EXPECT_EQ(r.extendedError, 0u);
  // The hooks are held outside the fixture, so they are cleared here to keep them from reaching
  // later tests.
  SetMessageBoxHook(nullptr);
  SetFileDialogHook(nullptr);
}

}  // namespace

namespace {

// Folders and names beyond ASCII reach the dialog and come back in the disk's own encoding: a
// name typed into the dialog in the folder "Zoë" opens the file there and saves beside it.
TEST_F(CommonDialogTest, NonAsciiFoldersAndNamesCrossTheDialogAsOnDisk) {
  std::string zoe = folder + "/Zo\xC3\xAB";
  ASSERT_EQ(mkdir(zoe.c_str(), 0755), 0);
  // The literal is split because "b" and "e" are hex digits and would be read as part of the \x9C
  // escape.
  std::string existing = zoe + "/\xC3\x9C" "ber.kvr";  // "Über.kvr"
  Touch(existing);
  std::string start = zoe + "/";
  ofn.lpstrInitialDir = start.c_str();

  ofn.Flags = OFN_FILEMUSTEXIST | OFN_HIDEREADONLY;
  // Only a bare name is typed, so the full path has to come from the initial folder.
  ScriptOpenFile("\xC3\x9C" "ber.kvr");
  ASSERT_TRUE(GetOpenFileName(&ofn));
  EXPECT_EQ(std::string(file), existing);
  EXPECT_STREQ(title, "\xC3\x9C" "ber.kvr");

  ofn.Flags = OFN_OVERWRITEPROMPT;
  ofn.lpstrDefExt = "kvr";
  // The open call left its path in the buffer, which would otherwise be the save dialog's starting
  // name.
  std::strcpy(file, "");
  ScriptSaveFile("na\xC3\xAFve");  // "naïve"
  ASSERT_TRUE(GetSaveFileName(&ofn));
  EXPECT_EQ(std::string(file), zoe + "/na\xC3\xAFve.kvr");
  // Writing through the returned path and measuring through a separately built one shows that both
  // name the same file on disk.
  ASSERT_TRUE(WriteWholeFile(file, "x", 1));
  EXPECT_EQ(GetFileLength((zoe + "/na\xC3\xAFve.kvr").c_str()), 1);
  // No answer may be left over, which shows that both dialogs really ran.
  EXPECT_EQ(PendingScriptAnswers(), 0);
  EXPECT_TRUE(HarnessFailures().empty());
}

}  // namespace
