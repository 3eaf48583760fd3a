// The texts of the numbered alerts, word for word, and the filling of the dialog's five lines.
#include "shell/alert_texts.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "design/design_globals.h"
#include "files/files_globals.h"
#include "lettering/lettering_globals.h"
#include "platform/sys.h"
#include "platform/ui_hooks.h"

// Turns the current alert number into up to five finished text lines for a dialog. FillAlertLines
// reads gAlertNumber, finds its row in a fixed table, copies the row's texts as they are, and then
// formats again those lines that need values. Many of the values come from globals such as
// gRecordCount, gAlertDetail and gMotifBaseSize, so they have to be set before the lines are
// filled. Writing goes through FormatLine, which also sets the flag telling the dialog to show the
// line.
const char kSupportMailAddress[] = "support@quorvane.example";
// A const at namespace scope is private to its source file by default; the extern declarations in
// the header are what give these two arrays external linkage.
const char kMakerWebAddress[] = "www.quorvane.example/updates";

namespace {

// One alert: its number and the texts of lines 1 to 5; a null line is not written. Lines
// with a printf format get their arguments when the lines are filled.
struct AlertText {
  int16_t number;
  const char* lines[ALERT_LINE_COUNT];
};

// Rows are found by number, so their order is free and numbers may be missing. A row with
// conversions such as %d needs a case in FillAlertLines whose arguments match in type and order;
// without one the user sees the placeholder itself. A percent sign meant for the reader is doubled
// only in a line that is later passed to FormatLine as the format, as in the scaling row.
const AlertText kAlertTexts[] = {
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
    {23, {"You have requested a value below the", "recommended minimum size for this font.", "The recommended minimum size is %2.2f in", "The results may be less than desirable.", nullptr}},
    {24, {"The object does not fit in this layer.", "It has not been added.", nullptr, nullptr, nullptr}},
    {26, {"A color change code was placed in the  ", "wrong position.  Color change codes need to precede", " the character not follow it", "       ", nullptr}},
    {27, {"A kerning control code was placed in the ", "wrong position.  Kerning control codes need to precede", " the character not follow it.", "         ", nullptr}},
    {28, {"There is an illegal character in initials ", "or name.  Check or re-enter the initial or", " an try again.", "         ", nullptr}},
    {29, {"There must be three and only three initials ", "in this style of monogram.  Check to ensure", "the proper number is there. The Style has been RESET.", "         ", nullptr}},
    {31, {"The selected alphabet does not contain lower case,", "letters, numbers, or special character. Please", "remove characters not part of this", "alphabet or change alphabets.", nullptr}},
    {32, {"The selected alphabet does not contain lower case,", "letters, or special character. Please", "remove characters not part of this", "alphabet or change alphabets.", nullptr}},
    {33, {"The selected alphabet does not contain ,", "special characters or lowercase. Please", "remove characters not part of this", "alphabet.", nullptr}},
    {34, {"There must be at least 2 initials ", "in this style of monogram.  Check to ensure", "the proper number is there. The Style has been RESET.", "         ", nullptr}},
    {35, {"A device full error was detected ", "while writing this file. Error Code: %6d", "Check your device to ensure", "there is enough room to hold the file.", nullptr}},
    {36, {"Not all stitches of this design could be generated:", "the stitch list or the points of one object are full.", "The design is shown and saved only when it fits.", "Make it smaller or use fewer objects.", nullptr}},
    {37, {"The stitch file would be larger than the room", "the program has for it.  Nothing was written.", "Make the design smaller or split it into layers", "and save them one at a time.", nullptr}},
    {38, {"An object can hold at most 1118 points.", "It has been finished with the points entered so far.", nullptr, nullptr, nullptr}},
    {39, {"Kerning characters, < or >, cannot be ", "placed in the first character position.", "Remove the kerning characters and proceed.", nullptr, nullptr}},
    {40, {"The current Active Layer is Layer 1. ", "This Layer cannot be moved down.", nullptr, nullptr, nullptr}},
    {41, {nullptr, "This Layer cannot be moved up.", nullptr, nullptr, nullptr}},
    {42, {"This design has more than 256 colors,", "more than a PES file can hold.", "Nothing was written.  Use fewer colors", "or save in another format.", nullptr}},
    {46, {"You have selected a Monogram Font", "that must contain 3 letters.", "Please enter 3 letters or", "select another Monogram Font.", nullptr}},
    {47, {"There is 150 limit on the number of Styles.", "This limit has been exceeded.", "Please delete some styles so that all", "Styles can be used", nullptr}},
    {48, {"*** W A R N I N G ***.", "A SEW file format has been selected and the size", "of the monogram has exceeded the standard hoop size.", "You may continue but the monogram could be truncated.", nullptr}},
    {50, {"*** W A R N I N G ***.", "The design that you have made is too", "large for the hoop.  Try rotating the design or make", "the design smaller.", nullptr}},
    {51, {"*** N O T I C E ***.", "The JEF is currently undergoing field testing. This is not", "a supported feature at this time. If you find a problem please", " forward the exact description to ", nullptr}},
    {52, {"*** N O T I C E ***.", "This is the location of the Tarnel and user ID", nullptr, "Login ID --->  %s", nullptr}},
    {54, {"*** N O T I C E ***.", "Starting to load alph's", nullptr, nullptr, nullptr}},
    {55, {"*** N O T I C E ***.", "Letter 2 box is lParam", "                ", "                   ", nullptr}},
    {56, {"*** N O T I C E ***.", "Letter 2 box is lParam", "  ans we have lost focus", "                   ", nullptr}},
    {59, {"*** N O T I C E ***.", "Error number %d", nullptr, nullptr, nullptr}},
    {60, {"*** N O T I C E ***.", "Error number %d  FC %d  MC %d", nullptr, nullptr, nullptr}},
    {61, {"*** N O T I C E ***.", "Error number %d", nullptr, nullptr, nullptr}},
    {62, {"This design is too large for the", "Orvix Hoop.  Make the necessary changes.", nullptr, nullptr, nullptr}},
    {63, {"N O T I C E", "You will be saving two files for the Ostrend ", "for the Orvix Hoop. These will be JEF format.", "Please name the files accordingly.", nullptr}},
    {64, {"N O T I C E", "This file cannot be broken into sub-files ", "for the Orvix Hoop. Please make the design", "smaller or re-arrange components.", nullptr}},
    {68, {"This design exceeds the 5 x 7 size", "for the Version 1.0 PES file format.", "Please save again and select Tajima (dst)", "for the file format.  Most machines will accept this format.", nullptr}},
    {81, {"This design exceeds the 5 x 7 size", "for the Version 1.0 PES file format.", "Please save again and select Tajima (dst)", "for the file format.  Most machines will accept this format.", nullptr}},
    {79, {"Length %f  width %f  ", nullptr, nullptr, nullptr, nullptr}},
    {80, {"The Minimum Resolution of the display is required to be above", "800 x 600", "Please set the resolution above this level.  For directions to do this", "click the Setting Screen Resolution on the initial display window", nullptr}},
    {98, {"CALL FROM TRAP", "Trap number %d", nullptr, nullptr, nullptr}},
    {99, {"%s ", "%s ", nullptr, nullptr, nullptr}},
    {100, {"The recommended amount for scaling designs", "is 20%% up or down. Any more than the 20%% can reduce the quality.", "The minimum size is %2.2f in", "The maximum size is %2.2f in", "The scaling will be accomplished but is not recommended."}},
    {131, {"The selected Alphabet requires the program to be updated.,", "Please exit the program and go to ", nullptr, "and follow the program update instructions.  If the problem", "continues send the Alphabet file to "}},
};

// Counts lines from 1 and stores at index line - 1; the number is not checked, so callers must
// pass 1 to 5. A second call for the same line replaces the first text, which the two passes of
// FillAlertLines rely on. The format and its arguments must agree, as for printf.
void FormatLine(AlertLines* out, int line, const char* format, ...) {
  va_list args;
  va_start(args, format);
  // Stores at most 511 characters plus the terminator; a longer text is cut off.
  std::vsnprintf(out->text[line - 1], ALERT_LINE_CHARS, format, args);
  va_end(args);
  out->written[line - 1] = 1;
}

// Searches from the top, so the first of two rows with one number would win. The pointer refers to
// the static table and stays valid; a null result means the number has no row, as with 22.
const AlertText* FindAlertText(int number) {
  for (const AlertText& entry : kAlertTexts)
    if (entry.number == number) return &entry;
  return nullptr;
}

// Lines 3 to 5 of the program-location notices: the program folder, the login name (at most
// 150 characters) and the documents folder.
void FillLocationLines(AlertLines* out) {
  char login[151];
  GetLoginName(login, sizeof login);
  FormatLine(out, 3, "%s", gProgramFolder);
  // The format is taken from the program-location row whichever alert is being filled, because the
  // alphabet-loading row has no fourth line. That row must therefore stay in the table with a %s
  // in its fourth line: the search result is used without a null test.
  FormatLine(out, 4, FindAlertText(ALERT_PROGRAM_LOCATION)->lines[3], login);
  FormatLine(out, 5, "%s", GetDocumentsFolder().c_str());
}

}  // namespace

// Works in two passes: plain copies of the row's lines first, then the switch overwrites or adds
// the lines that carry values. The result only says whether the dialog should stay open; true does
// not promise that a line was written.
bool FillAlertLines(AlertLines* out) {
  // Clears the written flags too, so lines left over from an earlier use of the struct cannot show
  // up.
  std::memset(out, 0, sizeof *out);
  int number = gAlertNumber;
  if (number == ALERT_SILENT_57 || number == ALERT_SILENT_58) return false;
  // Numbers above 150 skip the table, whose highest number is 131, and get a generic notice.
  if (number > 150) {
    FormatLine(out, 1, "*** N O T I C E ***.");
    FormatLine(out, 2, "Error number %x", 0);
    // The detail is shown in hexadecimal: 255 gives ff, and a negative value appears in two's
    // complement, so -1 gives ffffffff.
    FormatLine(out, 3, "Error number %x", static_cast<unsigned>(static_cast<int>(gAlertDetail)));
    return true;
  }
  const AlertText* entry = FindAlertText(number);
  // A number without a row still opens the dialog, with no line written by this function.
  if (entry == nullptr) return true;
  // The text goes in as an argument to %s, so percent signs in it are copied and not read as
  // conversions that would fetch missing arguments.
  for (int i = 0; i < ALERT_LINE_COUNT; ++i)
    if (entry->lines[i] != nullptr) FormatLine(out, i + 1, "%s", entry->lines[i]);
  const char* const* lines = entry->lines;
  switch (number) {
    // The size is kept in hundredths of an inch; dividing by 100.0 keeps the fraction, so 75 is
    // shown as 0.75.
    case ALERT_BELOW_MINIMUM_SIZE: FormatLine(out, 3, lines[2], gMinLetterSize / 100.0); break;
    case ALERT_DEVICE_FULL:  // the file writer leaves the system's error code in gRecordCount
      FormatLine(out, 2, lines[1], static_cast<int>(gRecordCount));
      // The row's fifth line is null, so the system's message is added here in brackets below the
      // row's own advice.
      FormatLine(out, 5, "(%s)", SystemErrorText(static_cast<int>(gRecordCount)).c_str());
      break;
    // This line has no conversion of its own; the address is joined on after its closing "to ".
    case ALERT_JEF_FIELD_TESTING: FormatLine(out, 4, "%s%s", lines[3], kSupportMailAddress); break;
    case ALERT_PROGRAM_LOCATION:
    case ALERT_LOADING_ALPHABETS: FillLocationLines(out); break;
    case ALERT_ERROR_NUMBER:
    // Prints the alert's own number, so alert 59 reads "Error number 59".
    case ALERT_ERROR_NUMBER_2: FormatLine(out, 2, lines[1], number); break;
    case ALERT_ERROR_NUMBER_COUNTS:
      // FC receives gAlphabetColourCount and MC gColourChangeCount; the casts give each %d the int
      // it expects.
      FormatLine(out, 2, lines[1], number, static_cast<int>(gAlphabetColourCount), static_cast<int>(gColourChangeCount));
      break;
    case ALERT_DESIGN_DIMENSIONS:
      // The spans are divided by 254.0 as floating point: minX -635 and maxX 635 span 1270, shown
      // as length 5.000000. The x span is the length and the y span the width.
      FormatLine(out, 1, lines[0], (gStitchExtents.maxX - gStitchExtents.minX) / 254.0,
                 (gStitchExtents.maxY - gStitchExtents.minY) / 254.0);
      break;
    case ALERT_TRAP: FormatLine(out, 2, lines[1], static_cast<int>(gAlertDetail)); break;
    case ALERT_NAME_AND_BASE_NAME:
      FormatLine(out, 1, lines[0], gDesignName);
      FormatLine(out, 2, lines[1], gDesignBaseName);
      break;
    case ALERT_SCALING_NOT_RECOMMENDED:
      // Formatted again with no arguments just to turn each %% into a single percent sign: the
      // first pass copied the line through %s and left "20%%" as it stands.
      FormatLine(out, 2, lines[1]);
      // The limits are 80 and 120 percent of the base size, which is kept in hundredths: 500 gives
      // 5.00, a minimum of 4.00 and, on the next line, a maximum of 6.00.
      FormatLine(out, 3, lines[2], gMotifBaseSize / 100.0 * 0.8);
      FormatLine(out, 4, lines[3], gMotifBaseSize / 100.0 * 1.2);
      break;
    case ALERT_ALPHABET_NEEDS_UPDATE:
      // Fills the line the row leaves null between "go to" and "and follow".
      FormatLine(out, 3, "%s", kMakerWebAddress);
      FormatLine(out, 5, "%s%s", lines[4], kSupportMailAddress);
      break;
    default: break;
  }
  return true;
}
