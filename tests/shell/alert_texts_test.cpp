// Numbered alerts: every text word for word, the formatted lines, the generic notice and
// the silent numbers.
#include <cstring>
#include <string>

#include "files/files_globals.h"
#include "lettering/lettering_globals.h"
#include "platform/sys.h"
#include "platform/ui_hooks.h"
#include "shell/alert_texts.h"
#include "tests/shell/shell_fixture.h"

namespace {

// Checks the numbered alert texts by setting gAlertNumber and the globals that some texts quote,
// calling FillAlertLines, and comparing the text and the written flag of its lines. SetUp gives
// those globals fixed values, so the table in the first test can spell out finished lines; values
// known only at run time stand there as @...@ marks, which Expand replaces before the comparison.
// The other tests change the number or a quoted value and read the same structure. Everything
// passes through globals, so they must be in place before FillAlertLines is called.
class AlertTextTest : public ShellTest {
 protected:
  void SetUp() override {
    // The base fixture goes first, so the values below are the ones in force whatever it puts into
    // these globals.
    ShellTest::SetUp();
    // Counted in hundredths of an inch: 125 appears as "1.25 in" in alert 23.
    gMinLetterSize = 125;
    gRecordCount = 28;  // the error code a failed write leaves with alert 35
    // Alert 60 prints this count and the next as "FC 3  MC 2"; they differ so that exchanged
    // arguments would show.
    gAlphabetColourCount = 3;
    gColourChangeCount = 2;
    // Alert 79 prints the spans in inches at 254 units to the inch: 508 gives the width 2.000000
    // and 254 the length 1.000000. Unequal spans reveal exchanged sides.
    gStitchExtents = {0, 508, 254, 0};
    gAlertDetail = 7;
    std::strcpy(gDesignName, "ABC");
    std::strcpy(gDesignBaseName, "base");
    // Alert 100 quotes this size 20% down and up, in hundredths of an inch: 250 * 0.8 = 200 gives
    // "2.00 in" and 250 * 1.2 = 300 gives "3.00 in".
    gMotifBaseSize = 250;
    // Expand repeats this path for @FOLDER@, so the two must be changed together.
    std::strcpy(gProgramFolder, "/opt/quorvane");
  }

  // The expected text with the run-time values put in.
  static std::string Expand(const char* text) {
    std::string s = text;
    char login[151];
    // The login depends on the account that runs the test, so it is asked for here instead of
    // being written into the table.
    GetLoginName(login, sizeof login);
    // The two addresses come from the program's own constants, so the comparison proves where they
    // stand in a line, not how they are spelled. The login entry includes the words printed before
    // the name.
    const std::pair<const char*, std::string> values[] = {
        {"@SUPPORT@", kSupportMailAddress}, {"@WEB@", kMakerWebAddress}, {"@FOLDER@", "/opt/quorvane"},
        {"@LOGIN@", std::string("Login ID --->  ") + login}, {"@DOCS@", GetDocumentsFolder()}};
    // Replaces the first occurrence of each mark only; a line holding the same mark twice would
    // keep the second one and fail. A mark in the middle of a line works too, as in alert 51.
    for (const auto& [key, value] : values)
      if (size_t at = s.find(key); at != std::string::npos) s.replace(at, std::strlen(key), value);
    return s;
  }
};

struct ExpectedAlert {
  int number;
  // nullptr means the line must stay unwritten, with flag 0 and empty text. A string of blanks is
  // something else: the line must be flagged as written and hold just those blanks, as the fourth
  // line of alert 26 does.
  const char* lines[ALERT_LINE_COUNT];
};

TEST_F(AlertTextTest, EveryAlertShowsItsLinesWordForWord) {
  // Strings are compared character by character, so spelling, double blanks and trailing blanks
  // are part of the expectation; tidying a row makes it fail unless the program's text changes
  // too. Alert 35 shows its code right-aligned in six places after one blank, and its last line is
  // the system's message for error 28. Alert 41 leaves the first line unwritten but fills the
  // second, so a gap does not end the text.
  const ExpectedAlert expected[] = {
      {1, {" Ensure there is formatted, blank diskette ", "    in drive A  and the Printer is ON      ", nullptr, nullptr, nullptr}},
      {2, {" There must be JUMP stitch or WALK stitch  ", "  prior to lettering.  Enter a Jump or  ", "  Walk then proceed with the lettering.", nullptr, nullptr}},
      {3, {" Out of range object numbers have been entered ", "          or you are in INSERT MODE ", nullptr, nullptr, nullptr}},
      {4, {" Ensure there is formatted, blank diskette ", "     in Drive A then click OK  ", nullptr, nullptr, nullptr}},
      {5, {" Out of range object numbers have been entered ", "   Numbers must be in the range of the design ", nullptr, nullptr, nullptr}},
      {6, {"      The file you have selected is not a valid ", "    format for a design file.  Check the extension ", "   or send the file to Pellimar for verification ", nullptr, nullptr}},
      {7, {"   All objects cannot be selected ", "        while in Insert mode ", nullptr, nullptr, nullptr}},
      {8, {"           **** W A R N I N G ****", "   The area is too small for a fill stitch. ", "    Satin stitch would be a better choice. ", nullptr, nullptr}},
      {9, {"           **** W A R N I N G ****", "The area is too small for a hole in a fill area. ", "      It would be better to remove the hole. ", nullptr, nullptr}},
      {10, {" There is only one object or rements from   ", "      a previous stitch generation        ", "           Click OK to continue           ", nullptr, nullptr}},
      {11, {"                 **** E R R O R ****", "The BitMap file is not 256 colors.  Save the BMP ", "      file as 256 colors in order to trace.. ", nullptr, nullptr}},
      {12, {"This bit map has generated over 256 objects.", "This could mean this graphic is too complicated ", "or there are too many small objects. Please review", nullptr, nullptr}},
      {13, {"A Letter Group or a Group has been encountered", "in this design.  All Groups must be unGrouped before", "Color Sort can proceed", nullptr, nullptr}},
      {14, {"The circular walk or fill cannot be generated at this size.", "It would be better to place walking stitches in manually or", "use satin instead of fills", nullptr, nullptr}},
      {15, {"The circular stiel or column cannot be generated at this size.", "It would be better to place walking stitches in manually", "to define this area", nullptr, nullptr}},
      {16, {"Cross stitching can only be generated horizontally.", "The fill can begin at the top or bottom of the area but", "the stitch line must be horizontal.", nullptr, nullptr}},
      {17, {"The Liquid fill area has exceede the maximum capacity.", "of 16,000 stitches.  Either lessen the density or", "break the object into several objects.", nullptr, nullptr}},
      {18, {"Groups or Letter do not have stitch parameters.", "To revise parameters ungroup the object and set", "the parameters.", nullptr, nullptr}},
      {19, {"KVR is unable to locate the file LaceObjects.ldf.", "     The Lace tool is disabled and existing", "  Lace Objects will be treated as Walk Objects", nullptr, nullptr}},
      {20, {"This line holds more than 50 letters.", "Please shorten it.", nullptr, nullptr, nullptr}},
      {21, {"The lettering does not fit in this layer.", "Use fewer or smaller letters.", nullptr, nullptr, nullptr}},
      {23, {"You have requested a value below the", "recommended minimum size for this font.", "The recommended minimum size is 1.25 in", "The results may be less than desirable.", nullptr}},
      {24, {"The object does not fit in this layer.", "It has not been added.", nullptr, nullptr, nullptr}},
      {26, {"A color change code was placed in the  ", "wrong position.  Color change codes need to precede", " the character not follow it", "       ", nullptr}},
      {27, {"A kerning control code was placed in the ", "wrong position.  Kerning control codes need to precede", " the character not follow it.", "         ", nullptr}},
      {28, {"There is an illegal character in initials ", "or name.  Check or re-enter the initial or", " an try again.", "         ", nullptr}},
      {29, {"There must be three and only three initials ", "in this style of monogram.  Check to ensure", "the proper number is there. The Style has been RESET.", "         ", nullptr}},
      {31, {"The selected alphabet does not contain lower case,", "letters, numbers, or special character. Please", "remove characters not part of this", "alphabet or change alphabets.", nullptr}},
      {32, {"The selected alphabet does not contain lower case,", "letters, or special character. Please", "remove characters not part of this", "alphabet or change alphabets.", nullptr}},
      {33, {"The selected alphabet does not contain ,", "special characters or lowercase. Please", "remove characters not part of this", "alphabet.", nullptr}},
      {34, {"There must be at least 2 initials ", "in this style of monogram.  Check to ensure", "the proper number is there. The Style has been RESET.", "         ", nullptr}},
      {35, {"A device full error was detected ", "while writing this file. Error Code:     28", "Check your device to ensure", "there is enough room to hold the file.", "(No space left on device)"}},
      {38, {"An object can hold at most 1118 points.", "It has been finished with the points entered so far.", nullptr, nullptr, nullptr}},
      {39, {"Kerning characters, < or >, cannot be ", "placed in the first character position.", "Remove the kerning characters and proceed.", nullptr, nullptr}},
      {40, {"The current Active Layer is Layer 1. ", "This Layer cannot be moved down.", nullptr, nullptr, nullptr}},
      {41, {nullptr, "This Layer cannot be moved up.", nullptr, nullptr, nullptr}},
      {46, {"You have selected a Monogram Font", "that must contain 3 letters.", "Please enter 3 letters or", "select another Monogram Font.", nullptr}},
      {47, {"There is 150 limit on the number of Styles.", "This limit has been exceeded.", "Please delete some styles so that all", "Styles can be used", nullptr}},
      {48, {"*** W A R N I N G ***.", "A SEW file format has been selected and the size", "of the monogram has exceeded the standard hoop size.", "You may continue but the monogram could be truncated.", nullptr}},
      {50, {"*** W A R N I N G ***.", "The design that you have made is too", "large for the hoop.  Try rotating the design or make", "the design smaller.", nullptr}},
      {51, {"*** N O T I C E ***.", "The JEF is currently undergoing field testing. This is not", "a supported feature at this time. If you find a problem please", " forward the exact description to @SUPPORT@", nullptr}},
      {52, {"*** N O T I C E ***.", "This is the location of the Tarnel and user ID", "@FOLDER@", "@LOGIN@", "@DOCS@"}},
      {54, {"*** N O T I C E ***.", "Starting to load alph's", "@FOLDER@", "@LOGIN@", "@DOCS@"}},
      {55, {"*** N O T I C E ***.", "Letter 2 box is lParam", "                ", "                   ", nullptr}},
      {56, {"*** N O T I C E ***.", "Letter 2 box is lParam", "  ans we have lost focus", "                   ", nullptr}},
      {59, {"*** N O T I C E ***.", "Error number 59", nullptr, nullptr, nullptr}},
      {60, {"*** N O T I C E ***.", "Error number 60  FC 3  MC 2", nullptr, nullptr, nullptr}},
      {61, {"*** N O T I C E ***.", "Error number 61", nullptr, nullptr, nullptr}},
      {62, {"This design is too large for the", "Orvix Hoop.  Make the necessary changes.", nullptr, nullptr, nullptr}},
      {63, {"N O T I C E", "You will be saving two files for the Ostrend ", "for the Orvix Hoop. These will be JEF format.", "Please name the files accordingly.", nullptr}},
      {64, {"N O T I C E", "This file cannot be broken into sub-files ", "for the Orvix Hoop. Please make the design", "smaller or re-arrange components.", nullptr}},
      {68, {"This design exceeds the 5 x 7 size", "for the Version 1.0 PES file format.", "Please save again and select Tajima (dst)", "for the file format.  Most machines will accept this format.", nullptr}},
      {81, {"This design exceeds the 5 x 7 size", "for the Version 1.0 PES file format.", "Please save again and select Tajima (dst)", "for the file format.  Most machines will accept this format.", nullptr}},
      {79, {"Length 1.000000  width 2.000000  ", nullptr, nullptr, nullptr, nullptr}},
      {80, {"The Minimum Resolution of the display is required to be above", "800 x 600", "Please set the resolution above this level.  For directions to do this", "click the Setting Screen Resolution on the initial display window", nullptr}},
      {98, {"CALL FROM TRAP", "Trap number 7", nullptr, nullptr, nullptr}},
      {99, {"ABC ", "base ", nullptr, nullptr, nullptr}},
      {100, {"The recommended amount for scaling designs", "is 20% up or down. Any more than the 20% can reduce the quality.", "The minimum size is 2.00 in", "The maximum size is 3.00 in", "The scaling will be accomplished but is not recommended."}},
      {131, {"The selected Alphabet requires the program to be updated.,", "Please exit the program and go to ", "@WEB@", "and follow the program update instructions.  If the problem", "continues send the Alphabet file to @SUPPORT@"}},
  };
  for (const ExpectedAlert& e : expected) {
    gAlertNumber = static_cast<int16_t>(e.number);
    AlertLines lines;
    // Stops at the first number that yields no lines, because there would be nothing to compare.
    // The checks below only record a failure, so one run lists every line that differs.
    ASSERT_TRUE(FillAlertLines(&lines)) << e.number;
    for (int i = 0; i < ALERT_LINE_COUNT; ++i) {
      // The null case has to be split off first: Expand builds a std::string from its argument,
      // which is undefined for a null pointer.
      if (e.lines[i] == nullptr) {
        EXPECT_EQ(lines.written[i], 0) << e.number << " line " << i + 1;
        EXPECT_STREQ(lines.text[i], "") << e.number << " line " << i + 1;
      } else {
        EXPECT_EQ(lines.written[i], 1) << e.number << " line " << i + 1;
        EXPECT_EQ(lines.text[i], Expand(e.lines[i])) << e.number << " line " << i + 1;
      }
    }
  }
}

// The numbers are 151, the first one above the limit, one in the middle, and 32767, the largest a
// 16-bit number can hold. Number 150 belongs to the next test.
TEST_F(AlertTextTest, NumbersAboveOneHundredFiftyShowTheGenericNoticeInHexadecimal) {
  struct Case {
    int number, detail;
    const char* third;
  };
  // The detail is widened with its sign before it is printed in hexadecimal, so a 16-bit -1
  // becomes ffffffff and not ffff, while 31 becomes 1f.
  const Case cases[] = {{151, -1, "Error number ffffffff"}, {300, 31, "Error number 1f"}, {32767, 0, "Error number 0"}};
  for (const Case& c : cases) {
    gAlertNumber = static_cast<int16_t>(c.number);
    gAlertDetail = static_cast<int16_t>(c.detail);
    AlertLines lines;
    ASSERT_TRUE(FillAlertLines(&lines));
    EXPECT_STREQ(lines.text[0], "*** N O T I C E ***.");
    // This line reads the same for all three numbers, so neither the alert number nor the detail
    // can be read from it.
    EXPECT_STREQ(lines.text[1], "Error number 0");
    EXPECT_STREQ(lines.text[2], c.third);
    // The flags are 0 or 1, so the sum is 0 only when neither of the last two lines was written.
    EXPECT_EQ(lines.written[3] + lines.written[4], 0);
  }
}

// A number without text goes one of two ways: 57 and 58 return false, the others in this test
// return true with empty lines. A caller has to go by the result, since the lines alone do not
// tell the two apart.
TEST_F(AlertTextTest, SilentAndUnknownNumbers) {
  for (int silent : {57, 58}) {
    gAlertNumber = static_cast<int16_t>(silent);
    AlertLines lines;
    EXPECT_FALSE(FillAlertLines(&lines)) << silent;
  }
  // Numbers up to 150 without an entry open the dialog with five empty lines.
  for (int number : {-5, 0, 22, 25, 30, 49, 150}) {
    gAlertNumber = static_cast<int16_t>(number);
    AlertLines lines;
    // Fills flags and texts with nonzero bytes and leaves no terminator, so the checks pass only
    // if FillAlertLines clears every line itself. This works only while AlertLines stays a plain
    // structure that may be overwritten bytewise.
    std::memset(&lines, 'x', sizeof lines);
    ASSERT_TRUE(FillAlertLines(&lines)) << number;
    for (int i = 0; i < ALERT_LINE_COUNT; ++i) {
      EXPECT_EQ(lines.written[i], 0) << number;
      EXPECT_STREQ(lines.text[i], "") << number;
    }
  }
}

TEST_F(AlertTextTest, FormattedLinesFollowTheirValues) {
  gAlertNumber = ALERT_BELOW_MINIMUM_SIZE;
  // A value below ten hundredths needs its inner zero: 7 must give 0.07, not 0.7.
  gMinLetterSize = 7;
  AlertLines lines;
  FillAlertLines(&lines);
  EXPECT_STREQ(lines.text[2], "The recommended minimum size is 0.07 in");

  gAlertNumber = ALERT_DEVICE_FULL;
  // The six places are a minimum width. Seven digits are printed whole after the one blank, where
  // 28 was preceded by four more blanks of padding.
  gRecordCount = 1234567;  // wider than six places
  FillAlertLines(&lines);
  EXPECT_STREQ(lines.text[1], "while writing this file. Error Code: 1234567");

  gAlertNumber = ALERT_NAME_AND_BASE_NAME;
  std::memset(gDesignName, 'N', sizeof gDesignName - 1);  // a name filling its whole buffer
  gDesignName[sizeof gDesignName - 1] = '\0';
  FillAlertLines(&lines);
  // The name has sizeof - 1 letters, so the added blank brings the length to sizeof and the
  // terminator needs one byte more. With a 10-byte name buffer that is 9 letters, a blank and the
  // terminator, 11 bytes in the line.
  EXPECT_EQ(std::strlen(lines.text[0]), sizeof gDesignName);  // the name and one blank
}

}  // namespace
