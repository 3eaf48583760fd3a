// The lettering generator: removes the previous block of the part, builds each line from
// glyph records in the work list with every factor and adjustment, copies it into the layer
// inside a block marker, centres the blocks, sets the satin densities, and applies the part
// transforms and moves.
#include "lettering/lettering_generator.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

#include "design/connectors.h"
#include "design/current_object.h"
#include "design/design_globals.h"
#include "design/object_list.h"
#include "design/stitch_params.h"
#include "lettering/catalogue.h"
#include "lettering/layout_stages.h"
#include "lettering/lettering_blocks.h"
#include "lettering/lettering_globals.h"
#include "lettering/lettering_text.h"
#include "lettering/lettering_work.h"
#include "platform/sys.h"
#include "platform/ui_hooks.h"

namespace {

constexpr char kTraceFileName[] = "Quorvel.log";

// What each position of a line is: a letter laid out from its glyphs, a colour change
// before the next letter, or a kerning mark after a letter.
enum PositionKind : uint8_t { POS_LETTER, POS_COLOUR, POS_KERN };

struct LineCodes {
  int codes[LETTERING_TEXT_SIZE];
  uint8_t kinds[LETTERING_TEXT_SIZE];
  int length = 0;
  int letters = 0;
};

// The factors and places of one line's layout.
struct LineFrame {
  uint16_t target;
  int lineNumber;
  float size;   // inches
  float s;      // glyph units to design units
  float w;      // horizontal factor
  float b;      // boldness factor
  int startX, startY;
  int lead1, lead5;
};

void RaiseLayoutAlert(WindowHandle hwnd, int16_t number) {
  gAlertNumber = number;
  if (number != gQuietLayoutAlert) ShowAlert(hwnd);
}

bool MotifVariantChosen() {
  return gMotifVariantLetter != 0 && static_cast<unsigned char>(gMotifVariantLetter) != MOTIF_NO_VARIANT;
}
bool IsTextTarget(uint16_t target) { return target == LAYOUT_TEXT || target == LAYOUT_NAMES; }
bool IsGlyphCode(int code) { return code >= GLYPH_FIRST_CODE && code <= GLYPH_LAST_CODE; }
// Records take the units of the list they go into (its unit mark), whatever unit the panel shows.
bool IsMetric() { return DesignIsMetric(); }
int MetricDensity(int linesPerInch) { return linesPerInch > 0 ? 2540 / linesPerInch : 2540; }
int AtLeastOne(int density) { return density < 1 ? 1 : density; }
int InUnits(int linesPerInch) { return IsMetric() ? MetricDensity(linesPerInch) : linesPerInch; }

// The alert of the alphabet's class for a character it has no glyph for.
int ClassAlert() {
  uint16_t cls = gAlphabetClass == CLASS_FULL_OLD ? static_cast<uint16_t>(CLASS_FULL) : gAlphabetClass;
  switch (cls) {
    case CLASS_UPPER:
    case CLASS_MONOGRAM: return ALERT_ALPHABET_CAPITALS_ONLY;
    case CLASS_UPPER_DIGITS: return ALERT_ALPHABET_NO_LOWERCASE;
    default: return ALERT_ALPHABET_NO_SPECIAL;
  }
}

bool IsThreeLetterStyle(uint16_t style) {
  return style == STYLE_MONO_M || style == STYLE_MONO_N || style == STYLE_MONO_O || style == STYLE_MONO_S ||
         style == STYLE_MONO_821;
}

// A class-5 alphabet holds three glyph sets: two or three initials are moved onto them.
void RemapMonogramLine(LineCodes* line) {
  int pos[3];
  int n = 0;
  for (int i = 0; i < line->length; ++i)
    if (line->codes[i] != '^') {
      if (n < 3) pos[n] = i;
      ++n;
    }
  int* c = line->codes;
  if (n == 2) {
    c[pos[0]] -= 32;
    c[pos[1]] += 32;
  } else if (n == 3) {
    int a = c[pos[0]], b = c[pos[1]], last = c[pos[2]];
    c[pos[0]] = a - 32;
    c[pos[1]] = last;
    c[pos[2]] = b + 32;
  }
}

// One '^' per position gives a colour change (a second one in a row is a letter); the runs of
// '>' and then '<' after a letter set the gap to the next one.
void ClassifyLine(LineCodes* line) {
  line->letters = 0;
  bool afterColour = false;
  for (int i = 0; i < line->length;) {
    if (line->codes[i] == '^' && !afterColour) {
      line->kinds[i++] = POS_COLOUR;
      afterColour = true;
      continue;
    }
    afterColour = false;
    line->kinds[i++] = POS_LETTER;
    ++line->letters;
    while (i < line->length && line->codes[i] == '>') line->kinds[i++] = POS_KERN;
    while (i < line->length && line->codes[i] == '<') line->kinds[i++] = POS_KERN;
  }
}

// The characters of one line of the part.
void ReadLine(uint16_t target, int lineNumber, LineCodes* line) {
  line->length = 0;
  if (IsTextTarget(target)) {
    char text[LETTERING_TEXT_SIZE];
    int n = GetTextLine(text, sizeof text, lineNumber);
    for (int i = 0; i < n; ++i) line->codes[i] = static_cast<unsigned char>(text[i]);
    line->length = n;
    if (gAlphabetClass == CLASS_MONOGRAM) RemapMonogramLine(line);
  } else if (target == LAYOUT_MOTIF && MotifVariantChosen()) {
    line->codes[0] = static_cast<unsigned char>(gMotifVariantLetter);
    line->length = 1;
  }
  ClassifyLine(line);
}

// 0 when every letter of the line has a glyph code and the letter-end table holds them all.
int CheckLine(const LineCodes& line) {
  if (line.letters > LETTER_END_CAPACITY) return ALERT_LINE_TOO_LONG;
  for (int i = 0; i < line.length; ++i)
    if (line.kinds[i] == POS_LETTER && !IsGlyphCode(line.codes[i])) return ClassAlert();
  return 0;
}

// ---- Glyph records ---------------------------------------------------------------------

template <typename Visit>
void WalkGlyph(uint32_t start, uint32_t end, Visit visit) {
  uint32_t limit = ListStepLimit(gIndexedRecordsSize);
  uint32_t steps = 0;
  for (uint32_t rec = start; rec < end && steps < limit && RecordInBuffer(gIndexedRecords, gIndexedRecordsSize, rec);
       ++steps) {
    if (!IsBlockMarkerType(RecType(gIndexedRecords, rec))) visit(rec);
    uint32_t next = ListNext(gIndexedRecords, gIndexedRecordsSize, rec);
    if (next == LIST_END || next <= rec) break;
    rec = next;
  }
}

struct GlyphRange {
  uint32_t start = 0, end = 0;
  uint32_t first = LIST_END;  // its first record with points
  uint32_t last = LIST_END;   // its last record
};

GlyphRange FindGlyph(int code, int variant) {
  GlyphRange g;
  if (gIndexedRecords == nullptr || !GlyphRecordRange(code, variant, &g.start, &g.end)) return g;
  WalkGlyph(g.start, g.end, [&](uint32_t rec) {
    if (g.first == LIST_END && RecPointCount(gIndexedRecords, rec) > 0) g.first = rec;
    g.last = rec;
  });
  return g;
}

bool GlyphIsEmpty(const GlyphRange& g) { return g.first == LIST_END; }

// The base size of the glyph set (first record's param32); 0 when it has none.
int GlyphBaseSize() {
  if (!RecordInBuffer(gGlyphRecords, gIndexedRecordsSize, 0)) return 0;
  return RecWord(gGlyphRecords, 0, REC_PARAM32);
}

// ---- The letter loop -------------------------------------------------------------------

struct LetterState {
  float gap;            // kerning gap of the next letter, in twentieths of the glyph units / 5
  int connection = 1;   // lead-in of the next letter
  bool firstLetter = true;
  bool pendingColour = false;
  int nextNumber;       // running object number of the work records
  float ox = 0, oy = 0; // frame origin, glyph units
  int px = 0, py = 0;   // placement point, design units
};

bool IsBlankAt(const LineCodes& line, int i) { return i >= 0 && i < line.length && line.codes[i] == ' '; }

// The adjustments of a new work record in their order.
void AdjustWorkRecord(uint32_t out, uint32_t glyph, const LineCodes& line, int i, bool body, bool lastOfBody,
                      const LineFrame& f, LetterState* st) {
  uint8_t* w = gLetteringWork;
  int code = line.codes[i];
  uint16_t type = RecType(w, out);
  float dp = gDensityPercent;

  if (IsMetric())
    SetRecWord(w, out, REC_STITCH_LENGTH,
               static_cast<int>(RecWord(w, out, REC_STITCH_LENGTH) / 100.0f * 25.4f + 0.5f));

  if (IsConnectorType(type) && gKeepGlyphTrims == 0) {
    if (code != ' ') {
      bool jump = (body && IsBlankAt(line, i + 1)) || (!body && IsBlankAt(line, i - 1)) || (body && code == 'i');
      type = jump ? OBJ_JUMP : OBJ_WALK;
    }
  } else if (IsConnectorType(type) && lastOfBody) {
    type = OBJ_JUMP_TRIM;
    if (f.target == LAYOUT_MOTIF) SetRecWord(w, out, REC_COLOUR_CHANGE, 1);
  }
  SetRecWord(w, out, REC_TYPE, type);

  if (lastOfBody && gLetterEndCount < LETTER_END_CAPACITY) gLetterEnds[gLetterEndCount++] = out;

  int density = RecWord(w, out, REC_DENSITY);
  switch (type) {
    case OBJ_FILL:
    case OBJ_COMPLEX_FILL:
      // A percent below about 50 would give no lines at all: one line per inch at least.
      density = AtLeastOne(static_cast<int>((dp - 100) / 50 * (144 - density) + density));
      SetRecWord(w, out, REC_DENSITY, InUnits(density));
      break;
    case OBJ_STIEL: {
      int width = static_cast<int>((f.s - 1) * 0.04f * 1000 + RecWord(w, out, REC_COLUMN_WIDTH));
      width = static_cast<int>(width * f.b);
      SetRecWord(w, out, REC_COLUMN_WIDTH, width < 50 ? 50 : width > 250 ? 250 : width);
      break;
    }
    case OBJ_SATIN:
      if (f.b != 1.0f) {
        int n = RecPointCount(w, out);
        for (int k = 0; k + 1 < n; k += 2) {
          float px = RecPointX(w, out, k), py = RecPointY(w, out, k);
          float qx = RecPointX(w, out, k + 1), qy = RecPointY(w, out, k + 1);
          SetRecPoint(w, out, k + 1, static_cast<int>(px + (qx - px) * f.b), static_cast<int>(py + (qy - py) * f.b));
          SetRecPoint(w, out, k, static_cast<int>(qx + (px - qx) * f.b), static_cast<int>(qy + (py - qy) * f.b));
        }
      }
      if (gAlphabetClass == CLASS_ANY_SATIN) SetRecWord(w, out, REC_DENSITY, InUnits(120));
      break;
    case OBJ_LIQUID_FILL:
      SetRecWord(w, out, REC_DENSITY, InUnits(AtLeastOne(static_cast<int>(dp / 100 * density))));
      break;
    case OBJ_RADIAL: SetRecWord(w, out, REC_DENSITY, InUnits(72)); break;
    default: break;
  }

  if (body) {
    int point = RecWord(gIndexedRecords, glyph, REC_PARAM34);
    st->connection = point >= 1 && point <= 5 ? point : 1;
  }
}

// Copies one glyph record into the work list in the letter's frame; false when full.
bool CopyGlyphRecord(uint32_t glyph, const LineCodes& line, int i, bool body, bool lastOfBody, bool firstOfLeadIn,
                     const LineFrame& f, LetterState* st) {
  const uint8_t* src = gIndexedRecords;
  int n = RecPointCount(src, glyph);
  uint32_t out = AppendWorkRecord(n);
  if (out == LIST_END) return false;
  uint8_t* w = gLetteringWork;
  SetRecWord(w, out, REC_NUMBER, st->nextNumber++);
  // type, curved, density, stitch length, column width, pattern, colour change
  std::memcpy(w + out + REC_TYPE, src + glyph + REC_TYPE, REC_UNDERLAY_DENSITY - REC_TYPE);
  SetRecWord(w, out, REC_UNDERLAY_DENSITY, i + 1);
  SetRecWord(w, out, REC_FILL_ANGLE, RecWord(src, glyph, REC_FILL_ANGLE));
  SetRecWord(w, out, REC_FLAGS, RecFlags(src, glyph));
  if (firstOfLeadIn && !st->firstLetter) SetRecWord(w, out, REC_PARAM40, static_cast<int>(st->gap * 100));
  if (st->pendingColour) {
    SetRecWord(w, out, REC_COLOUR_CHANGE, 1);
    st->pendingColour = false;
  }
  float scaleX = f.s * f.w;
  for (int k = 0; k < n; ++k) {
    double x = std::trunc((RecPointX(src, glyph, k) - st->ox) * scaleX) + st->px;
    double y = std::trunc((RecPointY(src, glyph, k) - st->oy) * f.s) + st->py;
    StoreLayoutPoint(w, out, k, x, y);
  }
  AdjustWorkRecord(out, glyph, line, i, body, lastOfBody, f, st);
  return true;
}

// Lays out letter i: its lead-in from the connection point, then its body, in one frame.
bool PlaceLetter(const LineCodes& line, int i, const LineFrame& f, LetterState* st) {
  int code = line.codes[i];
  GlyphRange lead = FindGlyph(code, st->firstLetter ? 1 : st->connection);
  GlyphRange body = FindGlyph(code, 0);
  bool withLead = !GlyphIsEmpty(lead);
  uint32_t frameRecord = withLead ? lead.first : body.first;
  if (frameRecord != LIST_END) {
    st->ox = RecPointX(gIndexedRecords, frameRecord, 0);
    st->oy = RecPointY(gIndexedRecords, frameRecord, 0);
  }
  if (st->firstLetter) {
    st->px = f.startX;
    st->py = f.startY;
  } else {
    st->ox += st->gap * 100;  // a positive gap pulls the letter towards the previous one
    uint32_t last = gLetteringWorkCount > 0 ? gLetteringWorkLast : LIST_END;
    int n = last != LIST_END ? RecPointCount(gLetteringWork, last) : 0;
    st->px = n > 0 ? RecPointX(gLetteringWork, last, n - 1) : f.startX;
    st->py = n > 0 ? RecPointY(gLetteringWork, last, n - 1) : f.startY;
  }
  bool ok = true;
  if (withLead) {
    bool firstOfLeadIn = true;
    WalkGlyph(lead.start, lead.end, [&](uint32_t rec) {
      if (ok) ok = CopyGlyphRecord(rec, line, i, false, false, firstOfLeadIn, f, st);
      firstOfLeadIn = false;
    });
  }
  WalkGlyph(body.start, body.end, [&](uint32_t rec) {
    if (ok) ok = CopyGlyphRecord(rec, line, i, true, rec == body.last, false, f, st);
  });
  st->firstLetter = false;
  return ok;
}

// The letter loop over the line's positions; false when the work buffer is full.
bool PlaceLineLetters(const LineCodes& line, const LineFrame& f) {
  LetterState st;
  st.gap = gKerning / 20.0f;
  st.nextNumber = NewObjectNumber();
  gLetterEndCount = 0;
  for (int i = 0; i < line.length; ++i) {
    if (line.kinds[i] == POS_COLOUR) {
      st.pendingColour = true;
      gColourCounter = static_cast<int16_t>(gColourChangeCount + gAlphabetColourCount);
      continue;
    }
    if (line.kinds[i] != POS_LETTER) continue;
    if (!PlaceLetter(line, i, f, &st)) return false;
    st.gap = gKerning / 20.0f;
    for (int j = i + 1; j < line.length && line.kinds[j] == POS_KERN; ++j)
      st.gap += line.codes[j] == '>' ? -0.2f : 0.2f;
  }
  return true;
}

// ---- Into the layer --------------------------------------------------------------------

// Copies the work list into the layer after gLastObjectOffset, numbered from `first`;
// false, nothing copied, when the layer has no room for it.
bool CopyWorkToLayer(int first, int* last) {
  uint32_t bytes = 0;
  for (uint32_t rec = WorkFirst(); rec != LIST_END; rec = WorkNext(rec)) bytes += RecSize(gLetteringWork, rec);
  if (gFreeOffset > gDesignSize || bytes > gDesignSize - gFreeOffset) return false;
  int number = first;
  for (uint32_t rec = WorkFirst(); rec != LIST_END; rec = WorkNext(rec), ++number) {
    if (!AppendRecordImage(gLetteringWork, rec, number, RecPointCount(gLetteringWork, rec))) return false;
    uint32_t r = gLastObjectOffset;
    uint16_t type = RecType(gDesign, r);
    std::memset(gDesign + r + REC_PARAM32, 0, REC_POINTS - REC_PARAM32);
    if (type == OBJ_FILL || type == OBJ_COMPLEX_FILL) {
      // A complex fill stays one, so that its holes are left out, and is sewn without a
      // gradient like the fill it would otherwise be (its gradient-start word holds the
      // block number while it is a block member).
      FillPatternParams p = {};
      GetFillPatternParams(&p, RecUWord(gDesign, r, REC_PATTERN));
      SetRecWord(gDesign, r, REC_PARAM32, static_cast<int>(p.stitchLength));
      SetRecWord(gDesign, r, REC_PARAM34, static_cast<int>(p.offset));
      SetRecWord(gDesign, r, REC_PARAM36, static_cast<int>(p.repeat));
      if (type == OBJ_FILL) {
        SetRecWord(gDesign, r, REC_PARAM38, static_cast<int>(p.quads));
        SetRecWord(gDesign, r, REC_PARAM40, static_cast<int>(p.coef));
      }
    } else if (type == OBJ_SATIN && (RecFlags(gDesign, r) & (OBJF_FEATHER_BOTH | OBJF_FEATHER_TO))) {
      SetRecWord(gDesign, r, REC_PARAM32, 40);
      SetRecWord(gDesign, r, REC_PARAM34, 160);
    }
  }
  *last = number - 1;
  return true;
}

// The words of the lettering parameters in a new block marker, and a slot per character.
void WriteMarkerParameters(uint32_t marker, const LineCodes& line, uint16_t target) {
  SetRecWord(gDesign, marker, REC_STITCH_LENGTH, 1);
  SetRecWord(gDesign, marker, REC_COLUMN_WIDTH, IsTextTarget(target) ? gLetterSize : gMotifSize);
  SetRecWord(gDesign, marker, REC_PATTERN, gDensityPercent);
  SetRecWord(gDesign, marker, REC_COLOUR_CHANGE, 100);
  SetRecWord(gDesign, marker, REC_UNDERLAY_DENSITY, 100);
  SetRecWord(gDesign, marker, REC_FILL_ANGLE, gStyleId);
  SetRecWord(gDesign, marker, REC_FLAGS, gKerning);
  SetRecWord(gDesign, marker, REC_PARAM32, gArcRadius);
  SetRecWord(gDesign, marker, REC_PARAM34, gTopArcRadius);
  SetRecWord(gDesign, marker, REC_PARAM36, gBottomArcRadius);
  SetRecWord(gDesign, marker, REC_PARAM40, gLetterStyleParam);
  // A block marker has no character slots: its picture letter goes into the two bytes after
  // its frame, which belong to the record.
  int slots = RecPointCount(gDesign, marker) - 5;
  if (RecType(gDesign, marker) == OBJ_BLOCK) {
    if (line.length > 0) PutU16(gDesign, RecPointOffset(marker, 5), static_cast<uint16_t>(line.codes[0]));
    return;
  }
  for (int k = 0; k < slots && k < line.length; ++k)
    PutU16(gDesign, RecPointOffset(marker, 5 + k), static_cast<uint16_t>(line.codes[k]));
}

// The list as it was before the layout, restored when the layout does not fit.
struct LayerBackup {
  uint8_t* bytes = nullptr;
  uint32_t length = 0, last = 0, free = 0;
  int16_t nextNumber = 0, selectionFirst = 0, selectionLast = 0, selectedBlock = 0;
};

bool TakeLayerBackup(LayerBackup* b) {
  b->length = gFreeOffset <= gDesignSize ? gFreeOffset : gDesignSize;
  b->bytes = static_cast<uint8_t*>(AllocFixedBlock(b->length > 0 ? b->length : 4));
  if (b->bytes == nullptr) return false;
  std::memcpy(b->bytes, gDesign, b->length);
  b->last = gLastObjectOffset;
  b->free = gFreeOffset;
  b->nextNumber = NewObjectNumber();
  b->selectionFirst = gSelectionFirst;
  b->selectionLast = gSelectionLast;
  b->selectedBlock = gSelectedBlock;
  return true;
}

void RestoreLayerBackup(const LayerBackup& b) {
  std::memcpy(gDesign, b.bytes, b.length);
  gLastObjectOffset = b.last;
  gFreeOffset = b.free;
  SetNewObjectNumber(b.nextNumber);
  gSelectionFirst = b.selectionFirst;
  gSelectionLast = b.selectionLast;
  gSelectedBlock = b.selectedBlock;
  gInsertMode = 0;
}

// ---- Removing the previous block -------------------------------------------------------

void DeleteRange(int first, int last) {
  gSelectionFirst = static_cast<int16_t>(first);
  gSelectionLast = static_cast<int16_t>(last);
  DeleteObjectRange();
  CompactObjectList();
  gSelectionFirst = gSelectionLast = 0;
}

// The motif or imported design: the block after the start jump goes, and the new block is
// inserted after the start jump.
void RemoveMotifBlock(bool imported) {
  uint32_t marker = ListNext(gDesign, gDesignSize, 0);
  if (marker != LIST_END && RecType(gDesign, marker) == OBJ_BLOCK && RecNumber(gDesign, marker) > 0 &&
      RecWord(gDesign, marker, REC_DENSITY) > 0) {
    int number = RecNumber(gDesign, marker);
    int lastMember = RecWord(gDesign, marker, REC_DENSITY);
    gSelectionFirst = static_cast<int16_t>(number);
    DissolveBlock();
    // After the dissolve the members are numbered from the marker's number; an imported
    // design also takes the object after it, unless that is another part's marker.
    int last = lastMember - 1;
    if (imported) {
      uint32_t after = FindObjectByNumber(lastMember);
      if (after != LIST_END && !IsBlockMarkerType(RecType(gDesign, after))) last = lastMember;
    }
    if (last >= number) DeleteRange(number, last);
    uint32_t only = ListNext(gDesign, gDesignSize, 0);
    if (only != LIST_END && ListNext(gDesign, gDesignSize, only) == LIST_END) DeleteRange(2, 2);
  }
  gInsertMode = 1;
  gInsertAfterOffset = gInsertAnchorOffset = 0;
  gInsertNextOffset = RecNext(gDesign, 0);
  SetNewObjectNumber(RecNumber(gDesign, 0) + 1);
}

// Objects of the layer after its first lettering block that are not the lettering's own
// (digitized or imported after it): set aside while the text is laid out, then put back
// after the new lines in their order.
std::vector<uint8_t> sKeptObjects;

// Sets aside every record from `marker` on that is neither a lettering block (marker and
// members) nor the connecting jump the centring puts right after the last block.
void KeepObjectsAfterLettering(uint32_t marker) {
  sKeptObjects.clear();
  int lastMember = 0;
  bool afterLettering = false;
  uint32_t limit = ListStepLimit(gDesignSize), steps = 0;
  for (uint32_t rec = marker; rec != LIST_END && steps < limit; rec = ListNext(gDesign, gDesignSize, rec), ++steps) {
    uint16_t type = RecType(gDesign, rec);
    if (type == OBJ_LETTERING_BLOCK) {
      lastMember = RecWord(gDesign, rec, REC_DENSITY);
      afterLettering = true;
      continue;
    }
    if (RecNumber(gDesign, rec) <= lastMember) continue;
    bool connector = afterLettering && (type == OBJ_JUMP || type == OBJ_JUMP_TRIM);
    afterLettering = false;
    if (connector) continue;
    const uint8_t* bytes = gDesign + rec;
    sKeptObjects.insert(sKeptObjects.end(), bytes, bytes + RecSize(gDesign, rec));
  }
}

// Appends the objects set aside to the end of the list, numbered on; false when they do not
// fit the layer.
bool PutBackKeptObjects() {
  if (sKeptObjects.empty()) return true;
  uint32_t first = gFreeOffset, last = FindLastObject();
  if (last == LIST_END || gFreeOffset > gDesignSize || sKeptObjects.size() > gDesignSize - gFreeOffset) return false;
  for (uint32_t at = 0; at < sKeptObjects.size();) {
    uint32_t rec = gFreeOffset, size = RecSize(sKeptObjects.data(), at);
    std::memcpy(gDesign + rec, sKeptObjects.data() + at, size);
    SetRecNext(gDesign, last, rec);
    SetRecPrev(gDesign, rec, last);
    SetRecNext(gDesign, rec, 0);
    gFreeOffset += size;
    last = rec;
    at += size;
  }
  sKeptObjects.clear();
  gLastObjectOffset = last;
  int16_t block = gSelectedBlock;
  gSelectedBlock = 0;
  RenumberObjectsFrom(first, RecNumber(gDesign, RecPrev(gDesign, first)) + 1);
  gSelectedBlock = block;
  return true;
}

// The text: the first lettering block and everything after it go, the objects that are not
// the lettering's own are set aside; new lines are appended.
void RemoveTextBlocks() {
  sKeptObjects.clear();
  uint32_t marker = FindPartMarker(PART_MONO_NAME);
  if (marker == LIST_END || RecNumber(gDesign, marker) <= 0 || RecWord(gDesign, marker, REC_DENSITY) <= 0) return;
  KeepObjectsAfterLettering(marker);
  int number = RecNumber(gDesign, marker);
  gSelectionFirst = static_cast<int16_t>(number);
  DissolveBlock();
  int first = number - 1 == 2 ? 2 : number;
  int last = NewObjectNumber() - 1;
  if (first >= 2 && first <= last) DeleteRange(first, last);
}

// ---- Steps after the lines -------------------------------------------------------------

void ClearFirstWalkColourChange() {
  uint32_t limit = ListStepLimit(gDesignSize);
  uint32_t steps = 0;
  for (uint32_t rec = 0; rec != LIST_END && steps < limit; rec = ListNext(gDesign, gDesignSize, rec), ++steps)
    if (RecType(gDesign, rec) == OBJ_WALK) {
      SetRecWord(gDesign, rec, REC_COLOUR_CHANGE, 0);
      return;
    }
}

void ApplyTransformsReduced(uint16_t mask) {
  uint16_t saved = gPartTransformFlags;
  if ((saved & mask) == 0) return;
  gPartTransformFlags = saved & mask;
  ApplyPartTransforms();
  gPartTransformFlags = saved;
}


// The arrangement and the envelopes of the text line in the work list.
void ShapeTextLine(const LineFrame& f) {
  switch (gStyleId) {
    case STYLE_MONO_M: ArrangeStyleM(gKerning); break;
    case STYLE_MONO_N: ArrangeStyleN(gKerning); break;
    case STYLE_MONO_O: ArrangeStyleO(gKerning); break;
    case STYLE_MONO_P:
    case STYLE_MONO_Q: ArrangeStylePQ(gKerning); break;
    case STYLE_MONO_821: ArrangeStyle821(gKerning); break;
    case STYLE_MONO_R: ArrangeStyleR(gKerning); break;
    case STYLE_MONO_S: ArrangeStyleS(gKerning); break;
    case STYLE_MONO_T:
    case STYLE_MONO_U: WarpAllLetterGroups(gKerning); break;
    default: break;
  }
  bool secondOfTwo = gLetteringLineCount == 2 && f.lineNumber == 1;
  float spacing = 1.1f - gKerning / 20.0f;
  if (gStyleId == STYLE_ARC_BEND)
    BendLettersAlongArc(gArcRadius / 100.0f - (secondOfTwo ? f.size : 0), f.lead1, f.lead5, f.startY, spacing);
  if (gLetteringMode == LETTERING_INITIALS)
    for (int k = 1; k <= 3; ++k)
      if (LetterNudgeX(k) != 0 || LetterNudgeY(k) != 0) OffsetLetterGroup(k);
  if (gStyleId == STYLE_ARC_PLACE)
    PlaceLettersOnArc(gArcRadius / 100.0f + (secondOfTwo ? f.size : 0), f.lead1, f.lead5, f.startY, spacing);
  if (gStyleId == STYLE_TOP_ARC || gStyleId == STYLE_TOP_ARC_SHIFTED)
    BendLetteringTopArc(gTopArcRadius / 100.0f, f.lead1, f.lead5, f.startY, gStyleId == STYLE_TOP_ARC ? 0 : 1);
  if (gStyleId == STYLE_BOTTOM_ARC || gStyleId == STYLE_BOTTOM_ARC_SHIFTED)
    BendLetteringBottomArc(gBottomArcRadius / 100.0f, f.lead1, f.lead5, f.startY, gStyleId == STYLE_BOTTOM_ARC ? 0 : 1);
  if (gStyleId == STYLE_DOUBLE_ARC)
    BendLetteringDoubleArc(gTopArcRadius / 100.0f, gBottomArcRadius / 100.0f, f.lead1, f.lead5, f.startY);
}

// The start point of a line, and the trace line.
void PlaceLineStart(LineFrame* f) {
  uint32_t from = LIST_END;
  if (gInsertMode > 0) {
    from = gInsertAfterOffset;
    gLastObjectOffset = gInsertAfterOffset;
  } else if (ListNext(gDesign, gDesignSize, 0) != LIST_END) {
    from = FindLastObject();
    gLastObjectOffset = from;
  }
  int n = from != LIST_END ? RecPointCount(gDesign, from) : 0;
  if (n > 0) {
    f->startX = RecPointX(gDesign, from, n - 1);
    f->startY = RecPointY(gDesign, from, n - 1);
  } else {
    f->startX = gView.gridCentreX * 4 - gView.scrollX;
    f->startY = gView.gridCentreY * 4 - gView.scrollY;
    SetRecPoint(gDesign, 0, 0, f->startX, f->startY);
    SetRecPoint(gDesign, 0, 1, f->startX, f->startY);
    gLastObjectOffset = 0;
  }
  AppendLayoutTrace(f->startX, f->startY);
}

// First point y of glyph (code, variant) in design units from the start.
int LeadLine(int code, int variant, const LineFrame& f) {
  GlyphRange g = FindGlyph(code, variant);
  int y = g.first != LIST_END ? RecPointY(gIndexedRecords, g.first, 0) : 0;
  return f.startY - static_cast<int>(y * f.s);
}

enum LineResult { LINE_PLACED, LINE_ENDS_LAYOUT, LINE_NO_ROOM };

// Lays out one line of the part into the layer.
LineResult LayOutLine(WindowHandle hwnd, uint16_t target, int lineNumber) {
  LineCodes line;
  ReadLine(target, lineNumber, &line);
  if ((IsTextTarget(target) || target == LAYOUT_MOTIF) && line.length == 0) {
    gSelectionFirst = gSelectionLast = 0;
    gInsertMode = 0;
    return LINE_ENDS_LAYOUT;
  }
  LineFrame f;
  f.target = target;
  f.lineNumber = lineNumber;
  float width = (IsTextTarget(target) ? gLetterWidth : gMotifWidth) / 100.0f;
  f.w = width < 0.3f ? 0.3f : width > 2.5f ? 2.5f : width;
  f.b = (gBoldness / 100.0f - 1) * 0.5f + 1;
  if (f.b <= 0.3f) f.b = 0.35f;
  if (f.b > 3.0f) f.b = 3.0f;
  f.size = IsTextTarget(target) ? gLetterSize / 100.0f : target == LAYOUT_MOTIF ? gMotifSize / 100.0f : 0.50f;
  if (f.size < 0.18f) f.size = 0.18f;
  PlaceLineStart(&f);
  int base = GlyphBaseSize();
  f.s = base > 0 ? f.size * 100 / base : 1.0f;  // a glyph set without a base size keeps its size
  f.lead1 = f.lead5 = f.startY;
  if (target != LAYOUT_IMPORTED) {
    for (int i = 0; i < line.length; ++i)
      if (line.codes[i] != '^') {
        f.lead1 = LeadLine(line.codes[i], 1, f);
        f.lead5 = LeadLine(line.codes[i], 5, f);
        break;
      }
  }

  if (!AllocateLetteringWork()) return LINE_NO_ROOM;
  gLetterEndCount = 0;
  if (target == LAYOUT_IMPORTED) {
    CopyMotifToWork();
  } else {
    if (!PlaceLineLetters(line, f)) return LINE_NO_ROOM;
    if (target == LAYOUT_MOTIF) {
      gColourChangeCount = 0;
      CountWorkColourChanges();
    }
    DropLastWorkRecord();
    if (target == LAYOUT_MOTIF) ScaleWorkToHeight(f.size);
  }
  gLetteringCharCount = static_cast<uint16_t>(line.length);
  if (IsTextTarget(target)) SlantWork(gLetterStyleParam);
  if (gCentreLettering == 1) CentreWorkOn(RecPointX(gDesign, 0, 0));
  if (IsTextTarget(target)) ShapeTextLine(f);
  JoinWorkLetters();
  if (gLayoutOutOfRange) return LINE_NO_ROOM;  // the line would leave the design range

  bool inserting = gInsertMode > 0;
  if (gLetteringWorkCount > 0) {
    int first = NewObjectNumber(), last = first;
    for (uint32_t rec = WorkFirst(), k = 0; rec != LIST_END; rec = WorkNext(rec), ++k)
      SetRecWord(gLetteringWork, rec, REC_NUMBER, first + static_cast<int>(k));
    if (!CopyWorkToLayer(first, &last)) return LINE_NO_ROOM;
    if (inserting) {
      gInsertMode = 0;
      int16_t keep = gSelectedBlock;
      gSelectedBlock = 0;
      if (gInsertNextOffset != 0 && RecordInBuffer(gDesign, gDesignSize, gInsertNextOffset))
        RenumberObjectsFrom(gInsertNextOffset, last + 1);
      else
        SetNewObjectNumber(last + 1);
      gSelectedBlock = keep;
      CompactObjectList();
    } else {
      SetNewObjectNumber(last + 1);
    }
    FreeLetteringWork();

    gSelectionFirst = static_cast<int16_t>(first);
    gSelectionLast = static_cast<int16_t>(last);
    gSelectedBlock = static_cast<int16_t>(IsTextTarget(target) ? -first : first);
    SetNewObjectWord(REC_POINT_COUNT, gLetteringCharCount + 5);
    if (!MakeBlockFromSelection()) return LINE_NO_ROOM;
    gSelectedBlock = gEffectBlockNumber = static_cast<int16_t>(first);
    uint32_t marker = FindObjectByNumber(first);
    if (marker != LIST_END && target != LAYOUT_IMPORTED) WriteMarkerParameters(marker, line, target);
  } else {
    gInsertMode = 0;
    FreeLetteringWork();
  }

  if (IsTextTarget(target)) {
    ApplyLetteringEffects(hwnd);
    if (gLayoutOutOfRange || !CentreLetteringBlocks(hwnd)) return LINE_NO_ROOM;
  }
  gSelectionFirst = gSelectionLast = 0;
  return LINE_PLACED;
}

// The whole layout; returns the alert to raise (0 none). A layout refused after the checks
// leaves the layer as it was.
int LayOut(WindowHandle hwnd) {
  if (gAlphabetHeader != nullptr && GetU16(gAlphabetHeader, GH_CONVERTED_MARK) == GLYPH_CONVERTED_MARK)
    gAlphabetColourCount = GetU16(gAlphabetHeader, GH_COLOUR_COUNT);
  // Without an alphabet (start-up said so once) text lays out nothing, and says nothing.
  if (IsTextTarget(gLayoutTarget) && gAlphabetRecords == nullptr) return 0;
  int16_t check = ValidateLetteringText();
  if (check > 0 && gLetteringText[0] != '\0') return ALERT_LETTERING_CLASS_BASE + check;
  if (IsThreeLetterStyle(gStyleId) &&
      CheckThreeLetters(gLetteringText, static_cast<int>(strnlen(gLetteringText, LETTERING_TEXT_SIZE))) < 0) {
    ResetToPlainStyle();
    RaiseLayoutAlert(hwnd, ALERT_NEED_THREE_INITIALS);
  }
  gView.zoomDivisor = 4;
  gView.zoomMultiplier = 1;  // back to 100 %: a multiplier left from 800 % would make no zoom of the table
  gLayoutOutOfRange = 0;
  if (gDensityPercent == 0) gDensityPercent = 60;
  if (ListIsEmpty(gDesign, gDesignSize)) return 0;

  // The glyph source and the part.
  if (gImportedMotif == 1 && gLayoutTarget == LAYOUT_MOTIF) gLayoutTarget = LAYOUT_IMPORTED;
  uint16_t target = gLayoutTarget;
  int lineCount = 1;
  if (target == LAYOUT_MOTIF || target == LAYOUT_IMPORTED) {
    bool variant = MotifVariantChosen();
    if (variant || target == LAYOUT_IMPORTED) {
      gGlyphHeader = gMotifHeader;
      gGlyphRecords = target == LAYOUT_IMPORTED ? gSlotMotifBuffers[gCurrentLayer] : gMotifRecords;
      if (gGlyphRecords == nullptr) return 0;
      if (target == LAYOUT_MOTIF) IndexAlphabetForLayout();
    }
  } else if (IsTextTarget(target)) {
    if (gColourSort > 1) gColourSort = 1;
    gGlyphHeader = gAlphabetHeader;
    gGlyphRecords = gAlphabetRecords;
    IndexAlphabet();
    gLetteringCharCount = static_cast<uint16_t>(strnlen(gLetteringText, LETTERING_TEXT_SIZE));
    lineCount = SplitTextLines();
  } else {
    return 0;
  }

  // Every line is checked before the layer is touched.
  for (int n = lineCount; n >= 1; --n) {
    LineCodes line;
    ReadLine(target, n, &line);
    if (int alert = CheckLine(line)) return alert;
  }

  LayerBackup backup;
  if (!TakeLayerBackup(&backup)) return ALERT_LETTERING_NO_ROOM;
  sKeptObjects.clear();
  if (IsTextTarget(target)) {
    RemoveTextBlocks();
    gInsertMode = 0;
  } else {
    RemoveMotifBlock(target == LAYOUT_IMPORTED);
  }

  for (int n = lineCount; n >= 1; --n) {
    LineResult result = LayOutLine(hwnd, target, n);
    if (result == LINE_NO_ROOM) {
      FreeLetteringWork();
      RestoreLayerBackup(backup);
      FreeFixedBlock(backup.bytes);
      return ALERT_LETTERING_NO_ROOM;
    }
    if (result == LINE_ENDS_LAYOUT) {
      bool kept = PutBackKeptObjects();
      if (!kept) RestoreLayerBackup(backup);
      FreeFixedBlock(backup.bytes);
      return kept ? 0 : ALERT_LETTERING_NO_ROOM;
    }
  }

  bool fitted = CentreLetteringBlocks(hwnd) && PutBackKeptObjects();
  if (!fitted) {
    RestoreLayerBackup(backup);
    FreeFixedBlock(backup.bytes);
    return ALERT_LETTERING_NO_ROOM;
  }
  FreeFixedBlock(backup.bytes);
  LinkConnectorEndpoints();
  ClearFirstWalkColourChange();
  AdjustLayerSatins();

  if (IsTextTarget(target)) {
    ApplyTransformsReduced(0x0007);
    ApplyTransformsReduced(0x0070);
    if (gPartTransformFlags & 0x3300) ApplyTransformsReduced(0x7700);
  } else {
    ApplyTransformsReduced(0x0088);
    ApplyTransformsReduced(0x8800);
  }
  uint16_t part = gSelectedPart;
  ApplyPartMoves(hwnd);
  gSelectedPart = part;
  LinkConnectorEndpoints();
  return 0;
}

constexpr float kSatinWidthLimits[17] = {10, 13, 16, 20, 22, 24, 27, 30, 37, 44, 50, 65, 80, 95, 120, 150, 200};
constexpr int kSatinDensities[17] = {46, 48, 50, 52, 54, 56, 58, 60, 62, 62, 64, 64, 66, 66, 68, 68, 70};

}  // namespace

void ResetToPlainStyle() {
  gStyleId = STYLE_PLAIN;
  gLetterStyleParam = 0;
  gEnvelopeEffect = EFFECT_NONE;
  gArcRadius = gTopArcRadius = gBottomArcRadius = 300;
  gCentreLettering = 1;
}

int SatinTableDensity(float width) {
  if (width <= kSatinWidthLimits[0]) return kSatinDensities[0];
  for (int i = 1; i < 17; ++i)
    if (kSatinWidthLimits[i] >= width) return kSatinDensities[i];
  return kSatinDensities[16];
}

void AdjustLayerSatins() {
  if (ListIsEmpty(gDesign, gDesignSize)) return;
  float dp = gDensityPercent;
  double widthSum = 0;
  long rungs = 0;
  uint32_t limit = ListStepLimit(gDesignSize);
  if (gAlphabetClass != CLASS_ANY_SATIN) {
    uint32_t steps = 0;
    for (uint32_t rec = 0; rec != LIST_END && steps < limit; rec = ListNext(gDesign, gDesignSize, rec), ++steps) {
      if (RecType(gDesign, rec) != OBJ_SATIN) continue;
      uint16_t flags = RecFlags(gDesign, rec) & ~OBJF_UNDERLAY_ALT;
      int largest = kSatinDensities[0];
      int n = RecPointCount(gDesign, rec);
      for (int k = 0; k + 1 < n; k += 2) {
        float dx = RecPointX(gDesign, rec, k + 1) - RecPointX(gDesign, rec, k);
        float dy = RecPointY(gDesign, rec, k + 1) - RecPointY(gDesign, rec, k);
        float w = std::sqrt(dx * dx + dy * dy);
        int table = SatinTableDensity(w);
        if (table >= largest) {
          largest = table;
          SetRecWord(gDesign, rec, REC_DENSITY, InUnits(AtLeastOne(static_cast<int>(dp / 100 * table))));
          if (table > 66) {
            flags |= OBJF_UNDERLAY_ALT;
            SetRecWord(gDesign, rec, REC_UNDERLAY_DENSITY, 20);
          }
        }
        widthSum += w;
        ++rungs;
      }
      if (gUnderlayOn == 1) {
        flags |= OBJF_UNDERLAY_ALT;
        SetRecWord(gDesign, rec, REC_UNDERLAY_DENSITY, 20);
      }
      SetRecWord(gDesign, rec, REC_FLAGS, flags);
    }
  }
  // With no rung measured there is no average width to go by.
  bool radial = gStitchSelector == 2 || (gStitchSelector == 0 && rungs > 0 && widthSum / rungs > 95);
  if (!radial) return;
  uint32_t steps = 0;
  for (uint32_t rec = 0; rec != LIST_END && steps < limit; rec = ListNext(gDesign, gDesignSize, rec), ++steps) {
    if (RecType(gDesign, rec) != OBJ_SATIN) continue;
    SetRecWord(gDesign, rec, REC_TYPE, OBJ_RADIAL);
    SetRecWord(gDesign, rec, REC_DENSITY, InUnits(AtLeastOne(static_cast<int>(dp / 100 * gStitchParams.radialDensity))));
  }
}

void ApplyPartMoves(WindowHandle hwnd) {
  for (int part = PART_MOTIF; part <= PART_SECOND_NAME; ++part) {
    int y = PartNudgeY(part), x = PartNudgeX(part);
    if (y != 0) {
      gSelectedPart = static_cast<uint16_t>(part);
      MovePartBlock(hwnd, y < 0 ? 2 : 4, y < 0 ? -y : y);
    }
    if (x != 0) {
      gSelectedPart = static_cast<uint16_t>(part);
      MovePartBlock(hwnd, x < 0 ? 1 : 3, x < 0 ? -x : x);
    }
  }
}

void AppendLayoutTrace(int startX, int startY) {
  char line[128];
  std::snprintf(line, sizeof line, "Start %d,%d   Center %d,%d  Graf %d,%d\n", startX, startY, gView.gridCentreX,
                gView.gridCentreY, gView.scrollX, gView.scrollY);
  AppendToCacheFile(kTraceFileName, line);  // the trace is optional: a failed write is ignored
}

void BuildLettering(WindowHandle hwnd, void*) {
  int alert = LayOut(hwnd);
  FreeLetteringWork();
  if (alert != 0) RaiseLayoutAlert(hwnd, static_cast<int16_t>(alert));
}
