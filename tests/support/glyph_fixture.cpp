// Glyph-file builders, temporary folders and the scripted user interface.
#include "tests/support/glyph_fixture.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "design/bytes.h"
#include "design/design_globals.h"
#include "design/object_record.h"
#include "lettering/lettering_globals.h"

Bytes GlyphRecordImage(int number, int key, int points, uint16_t type, int x, int y) {
  Bytes r(RecordBytes(points), 0);
  SetRecWord(r.data(), 0, REC_NUMBER, number);
  SetRecWord(r.data(), 0, REC_POINT_COUNT, points);
  SetRecWord(r.data(), 0, REC_TYPE, type);
  SetRecWord(r.data(), 0, REC_UNDERLAY_DENSITY, key);
  // The points lie on one level line, 10 units apart.
  for (int i = 0; i < points; ++i) SetRecPoint(r.data(), 0, i, x + 10 * i, y);
  return r;
}

uint32_t GlyphLayoutHeaderSize(const GlyphFileLayout& layout) {
  // These two tags fix the size at 279 whatever the layout mark is; for other tags the mark
  // chooses between 289 and 179.
  if (std::strcmp(layout.tag, "MGM1HED") == 0 || std::strcmp(layout.tag, "MTF1HED") == 0) return 279;
  return layout.layoutMark == 0xE9B2 ? 289 : 179;
}

Bytes BuildGlyphFile(const GlyphFileLayout& layout, const std::vector<Bytes>& records) {
  uint32_t header = GlyphLayoutHeaderSize(layout);
  Bytes file(header, 0);
  // Fills the 96 bytes before the tag with 24 different values, so that no two words there are
  // alike.
  for (int i = 0; i < 24; ++i) PutU32(file.data(), 4u * i, 0x00102030u + i);
  // Seven bytes without a terminator, at 96, or at 97 when the layout is shifted.
  std::memcpy(file.data() + 96 + (layout.shifted ? 1 : 0), layout.tag, 7);
  PutU16(file.data(), GH_COLOUR_COUNT, layout.colourCount);
  PutU16(file.data(), GH_SATIN_DENSITY, layout.satinDensity);
  PutU16(file.data(), GH_COLUMN_DENSITY, layout.columnDensity);
  PutU16(file.data(), GH_COLUMN_WIDTH, layout.columnWidth);
  PutU16(file.data(), GH_FILL_DENSITY, layout.fillDensity);
  PutI16(file.data(), GH_FILL_OFFSET, layout.fillOffset);
  PutU16(file.data(), GH_RADIAL_DENSITY, layout.radialDensity);
  PutU16(file.data(), GH_MIN_LETTER_SIZE, layout.minLetterSize);
  PutU16(file.data(), GH_ALPHABET_CLASS, layout.alphabetClass);
  PutU16(file.data(), GH_VARIANT_COUNT, layout.variantCount);
  PutU16(file.data(), GH_BASE_SIZE, layout.baseSize);
  PutU16(file.data(), GH_LAYOUT_MARK, layout.layoutMark);
  uint32_t offset = 0;
  for (size_t i = 0; i < records.size(); ++i) {
    Bytes r = records[i];
    // Links count from the first record, not from the start of the file. If the first record takes
    // 100 bytes its link is 100; the last record's link is 0.
    uint32_t next = i + 1 < records.size() ? offset + static_cast<uint32_t>(r.size()) : 0;
    SetRecNext(r.data(), 0, next);
    SetRecPrev(r.data(), 0, 0x7777);  // back links in the file are not used
    file.insert(file.end(), r.begin(), r.end());
    offset += static_cast<uint32_t>(r.size());
  }
  return file;
}

std::vector<Bytes> MinimalAlphabetRecords(int baseSize) {
  std::vector<Bytes> records;
  int number = 1;
  // 97 codes with six variants each make 582 records, and the second 'A' makes 583. Both 'A'
  // records carry key 65 * 10 + 0 = 650 but have different numbers, which gives a test a duplicate
  // key.
  for (int code = 31; code <= 127; ++code)
    for (int variant = 0; variant < 6; ++variant) {
      int copies = code == 'A' && variant == 0 ? 2 : 1;
      for (int c = 0; c < copies; ++c) {
        Bytes r = GlyphRecordImage(number++, code * 10 + variant, 2, 6, code, variant);
        if (variant == 0) SetRecWord(r.data(), 0, REC_PARAM34, 3);
        SetRecWord(r.data(), 0, REC_FLAGS, 0x1C0);
        records.push_back(r);
      }
    }
  // The base size and the value 40 are set in the first record only.
  SetRecWord(records[0].data(), 0, REC_PARAM32, baseSize);
  SetRecWord(records[0].data(), 0, REC_PARAM36, 40);
  return records;
}

std::string MakeTempFolder(const char* label) {
  std::string pattern = (std::filesystem::temp_directory_path() / (std::string("qv-") + label + "-XXXXXX")).string();
  // mkdtemp writes the final name over the X characters, so it needs a writable, terminated copy.
  // A failure gives an empty name, which RemoveTree ignores.
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back(0);
  if (mkdtemp(name.data()) == nullptr) return "";
  return name.data();
}

void RemoveTree(const std::string& folder) {
  std::error_code ignored;
  if (!folder.empty()) std::filesystem::remove_all(folder, ignored);
}

void WriteBytes(const std::string& path, const Bytes& bytes) {
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

Bytes ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  // A file that cannot be opened gives empty bytes, just as an empty file does.
  return Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

std::vector<int> ScriptedUi::alerts;
std::vector<uint32_t> ScriptedUi::alertRecordCounts;
std::vector<std::pair<std::string, std::string>> ScriptedUi::messages;
std::vector<std::string> ScriptedUi::dialogAnswers;
std::vector<FileDialogRequest> ScriptedUi::dialogs;
std::vector<std::string> ScriptedUi::dialogDefaultExtensions;
std::vector<std::string> ScriptedUi::dialogFirstFilters;
uint32_t ScriptedUi::answerFilterIndex;
uint32_t ScriptedUi::answerError;
std::vector<std::pair<int, std::string>> ScriptedUi::fields;

static void RecordAlert(WindowHandle) {
  ScriptedUi::alerts.push_back(gAlertNumber);
  // The count is taken at the moment of the alert, since it may change before the test looks.
  ScriptedUi::alertRecordCounts.push_back(gRecordCount);
}

static int RecordMessage(WindowHandle, const char* text, const char* caption, uint32_t) {
  ScriptedUi::messages.emplace_back(text, caption);
  return MSGBOX_ANSWER_OK;
}

static int AnswerDialog(FileDialogRequest* request) {
  ScriptedUi::dialogs.push_back(*request);
  // The text is copied because the logged request holds only pointers, which may not outlive the
  // call. Copying stops at the first null, so of a filter list with embedded nulls only the first
  // string is kept.
  ScriptedUi::dialogDefaultExtensions.emplace_back(request->defaultExtension ? request->defaultExtension : "");
  ScriptedUi::dialogFirstFilters.emplace_back(request->filters ? request->filters : "");
  // An empty queue or an empty answer cancels the dialog. The empty answer is used up, so a script
  // can cancel one dialog and answer the next.
  if (ScriptedUi::dialogAnswers.empty() || ScriptedUi::dialogAnswers.front().empty()) {
    if (!ScriptedUi::dialogAnswers.empty()) ScriptedUi::dialogAnswers.erase(ScriptedUi::dialogAnswers.begin());
    request->extendedError = ScriptedUi::answerError;
    return 0;
  }
  std::snprintf(request->path, request->pathSize, "%s", ScriptedUi::dialogAnswers.front().c_str());
  ScriptedUi::dialogAnswers.erase(ScriptedUi::dialogAnswers.begin());
  request->filterIndex = ScriptedUi::answerFilterIndex;
  return 1;
}

static int AnswerField(int id, char* buffer, int size) {
  for (auto& [fieldId, text] : ScriptedUi::fields)
    if (fieldId == id) {
      std::snprintf(buffer, static_cast<size_t>(size), "%s", text.c_str());
      // Returns the length that fitted, not the full text length snprintf reports. For an unknown
      // id the result is 0 and the buffer is left untouched.
      return static_cast<int>(std::strlen(buffer));
    }
  return 0;
}

void ScriptedUi::Install() {
  alerts.clear();
  alertRecordCounts.clear();
  messages.clear();
  dialogAnswers.clear();
  dialogs.clear();
  dialogDefaultExtensions.clear();
  dialogFirstFilters.clear();
  // Accepted dialogs report the first filter unless a test changes this.
  answerFilterIndex = 1;
  answerError = 0;
  fields.clear();
  SetAlertHook(RecordAlert);
  SetMessageBoxHook(RecordMessage);
  SetFileDialogHook(AnswerDialog);
  SetPanelFieldHook(AnswerField);
}

// The log is left in place, so it can still be read until the next Install.
void ScriptedUi::Remove() {
  SetAlertHook(nullptr);
  SetMessageBoxHook(nullptr);
  SetFileDialogHook(nullptr);
  SetPanelFieldHook(nullptr);
}
