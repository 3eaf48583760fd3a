// Builders of small glyph files, temporary folders and a scripted user interface for the
// file and catalogue tests.
#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/ui_hooks.h"

using Bytes = std::vector<uint8_t>;

// One record image: `points` points at (x + 10 i, y), the glyph key in underlayDensity.
Bytes GlyphRecordImage(int number, int key, int points, uint16_t type = 6, int x = 0, int y = 0);

struct GlyphFileLayout {
  const char* tag = "MGMHEAD";    // 7 characters written at 96 (97 when shifted)
  bool shifted = false;
  uint16_t layoutMark = 0;        // 0xE9B2 selects the 289-byte header
  uint16_t alphabetClass = 4;
  uint16_t minLetterSize = 60;
  uint16_t colourCount = 1;
  uint16_t variantCount = 0;
  uint16_t satinDensity = 70, columnDensity = 55, columnWidth = 30, fillDensity = 150;
  int16_t fillOffset = 6;
  uint16_t radialDensity = 80;
  uint16_t baseSize = 100;
};

// Header of the layout's size followed by the records, linked by relative next offsets.
Bytes BuildGlyphFile(const GlyphFileLayout& layout, const std::vector<Bytes>& records);
// Where the records of a file built from `layout` begin.
uint32_t GlyphLayoutHeaderSize(const GlyphFileLayout& layout);
// Every glyph 31/0 .. 127/5 as one two-point record; record 0 carries the base size 100 and
// the minimum size 40; glyph 65/0 ('A') has two records.
std::vector<Bytes> MinimalAlphabetRecords(int baseSize = 100);

// A fresh folder under the system's temporary folder, removed by RemoveTree.
std::string MakeTempFolder(const char* label);
void RemoveTree(const std::string& folder);
void WriteBytes(const std::string& path, const Bytes& bytes);
Bytes ReadBytes(const std::string& path);

// The user interface as the tests script it: alerts, message boxes and dialog answers are
// recorded; open and save dialogs answer with the queued paths (empty: cancel).
struct ScriptedUi {
  static std::vector<int> alerts;                       // gAlertNumber at each alert
  static std::vector<uint32_t> alertRecordCounts;       // gRecordCount at each alert
  static std::vector<std::pair<std::string, std::string>> messages;  // text, caption
  static std::vector<std::string> dialogAnswers;        // next answers, front first
  static std::vector<FileDialogRequest> dialogs;        // every request as it arrived
  static std::vector<std::string> dialogDefaultExtensions;
  static std::vector<std::string> dialogFirstFilters;
  static uint32_t answerFilterIndex;                    // filter index the dialogs answer
  static uint32_t answerError;                          // extended error of a cancelled dialog
  static std::vector<std::pair<int, std::string>> fields;  // panel field texts by control id
  static void Install();
  static void Remove();
};
