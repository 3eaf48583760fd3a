// Outline files: the command reader, the importer's open object, the parameter commands and
// the fill, complex-fill, column and move blocks; and the normalising of an imported design.
#include "files/outline_import.h"

#include <cmath>
#include <cstring>

#include "design/design_globals.h"
#include "design/object_list.h"
#include "design/stitch_list_ops.h"
#include "lettering/lettering_globals.h"
#include "platform/sys.h"

namespace {

// Turns a buffer of five-byte commands into object records in the current layer's slot.
// ImportOutlineFileIntoLayer points gDesign at the slot and calls ImportOutlineFile, which peeks
// at one command after another: walk, satin and curve points grow the object in gNewObject, while
// parameter commands change template words or hand the reader to a block importer that consumes
// its own commands. gImporter holds the reading position, the point count and the pen, from which
// satins, columns, complex fills and moves start. The template's type word says whether an object
// is open, so one must be finished before the next is opened. NormaliseImportedDesign then works
// on the finished list.
constexpr uint32_t OUTLINE_COMMAND_BYTES = 5;
constexpr uint16_t OUTLINE_NO_OBJECT = 99;  // template type while no object is open
constexpr uint8_t OUTLINE_PARAMETER = 0x87;
constexpr uint8_t OUTLINE_END = 0xFF;
constexpr int OUTLINE_WALK_SPLIT = 900;
constexpr int OUTLINE_FILL_POINTS = 500;
constexpr int OUTLINE_COMPLEX_POINTS = 1000;
constexpr int OUTLINE_OBJECT_POINTS = NEW_OBJECT_MAX_POINTS - 2;  // room for a closing point
constexpr int OUTLINE_ORIGIN = 1500;

enum OutlineKind { KIND_WALK = 1, KIND_SATIN = 2, KIND_CURVE = 3, KIND_BLOCK_END = 7 };

struct OutlineCommand {
  uint8_t c;
  int x, y;        // the raw values
  int px, py;      // the decoded position
};

// Reader and pen state shared by the import functions; ImportOutlineFile resets it at the start of
// a run.
struct OutlineImporter {
  const uint8_t* bytes;
  uint32_t length;
  uint32_t pos;     // the next command
  int count;        // points of the open object
  int penX, penY;
  bool held;        // one curve point waiting for its partner
  int heldX, heldY;
};

OutlineImporter gImporter;

// The low byte is signed too, so it can pull the value down: bytes 02 90 give 512 - 112 = 400, not
// 656.
int SignedPair(const uint8_t* b) { return 256 * static_cast<int8_t>(b[0]) + static_cast<int8_t>(b[1]); }

// The command at the reading position, with its position decoded; false at the file's end.
bool PeekCommand(OutlineCommand* cmd) {
  const OutlineImporter& m = gImporter;
  // A tail shorter than five bytes counts as the end of the file.
  if (m.bytes == nullptr || m.pos + OUTLINE_COMMAND_BYTES > m.length) return false;
  const uint8_t* b = m.bytes + m.pos;
  cmd->c = b[0];
  cmd->x = SignedPair(b + 1);
  cmd->y = SignedPair(b + 3);
  // Bits 0x40 and 0x20 of the command byte carry the signs of x and y. The y term is subtracted,
  // so positive file values go towards smaller design y.
  const int sx = (cmd->c & 0x40) ? -1 : 1, sy = (cmd->c & 0x20) ? -1 : 1;
  cmd->px = OUTLINE_ORIGIN + sx * DecodeOutlineValue(cmd->x);
  cmd->py = OUTLINE_ORIGIN - sy * DecodeOutlineValue(cmd->y);
  return true;
}

bool TakeCommand(OutlineCommand* cmd) {
  if (!PeekCommand(cmd)) return false;
  gImporter.pos += OUTLINE_COMMAND_BYTES;
  return true;
}

int Kind(const OutlineCommand& cmd) { return cmd.c & 7; }
bool IsParameter(const OutlineCommand& cmd) { return cmd.c == OUTLINE_PARAMETER; }
bool IsFileEnd(const OutlineCommand& cmd) { return cmd.c == OUTLINE_END; }
// The parameter byte 0x87 also has 7 in its low three bits, so it must be ruled out first. The
// file end 0xFF passes this test as well.
bool IsBlockEnd(const OutlineCommand& cmd) { return !IsParameter(cmd) && Kind(cmd) == KIND_BLOCK_END; }

uint16_t OpenType() { return static_cast<uint16_t>(NewObjectWord(REC_TYPE)); }
bool ObjectOpen() { return OpenType() != OUTLINE_NO_OBJECT; }

void AppendPoint(int x, int y) {
  // Points past the limit are dropped silently; callers still move the pen, so later objects start
  // from the right place.
  if (gImporter.count >= OUTLINE_OBJECT_POINTS) return;
  SetRecPoint(gNewObject, 0, gImporter.count++, x, y);
}

void MovePen(const OutlineCommand& cmd) {
  gImporter.penX = cmd.px;
  gImporter.penY = cmd.py;
}

void CloseObject() {
  SetNewObjectWord(REC_TYPE, OUTLINE_NO_OBJECT);
  gImporter.count = 0;
}

// Commits the open object; a satin is first brought to an even count of at least four points,
// completed by `walkPoint` when the command that finishes it is a walk point.
void FinishImportedObject(const OutlineCommand* walkPoint) {
  if (!ObjectOpen()) return;
  int& n = gImporter.count;
  if (OpenType() == OBJ_SATIN) {
    if (n >= 4 && n % 2 == 1) {
      // Satin points go in pairs. With five points and a finishing walk point the satin gets that
      // point as its sixth; without one the fifth is dropped.
      if (walkPoint != nullptr && n < OUTLINE_OBJECT_POINTS)
        SetRecPoint(gNewObject, 0, n++, walkPoint->px, walkPoint->py);
      else
        --n;
    } else if (n == 3) {
      n = 2;
    } else if (n == 2) {
      // Two points are just the pen position and one satin point; a count of 0 falls under the
      // minimum below and nothing is committed.
      n = 0;
    }
  }
  if (n >= 2) CommitNewObject(n);
  CloseObject();
}

// Resets just the type, curve flag and point state. Density, stitch length and colour change are
// left alone, so parameters read between objects reach the next one.
void OpenObject(uint16_t type) {
  SetNewObjectWord(REC_TYPE, type);
  SetNewObjectWord(REC_CURVED, 0);
  gImporter.count = 0;
  gImporter.held = false;
}

void CommitJump(int x0, int y0, int x1, int y1) {
  OpenObject(OBJ_JUMP);
  AppendPoint(x0, y0);
  AppendPoint(x1, y1);
  FinishImportedObject(nullptr);
}

// Density of the column and complex-fill blocks: about 2540 / Y, at least 1.
int BlockDensity(int y) {
  // Read as unsigned, a negative value becomes large and ends at the minimum of 1. For example 44
  // gives 57 and 300 gives 8.
  const uint16_t u = static_cast<uint16_t>(y);
  if (u == 0) return 1;
  int d = static_cast<int>(1.0f / (static_cast<float>(u) / 100.0f) * 25.4f);
  return d < 1 ? 1 : d;
}

// Passes over commands up to and including the block end.
void SkipToBlockEnd() {
  OutlineCommand cmd;
  while (TakeCommand(&cmd))
    if (IsBlockEnd(cmd) || IsFileEnd(cmd)) return;
}

void SkipCommands(int n) {
  OutlineCommand cmd;
  for (int i = 0; i < n && TakeCommand(&cmd); ++i) {
  }
}

void ImportWalkPoint(const OutlineCommand& cmd) {
  gImporter.held = false;
  // The walk point serves twice: it may complete the satin's last pair, and it then becomes the
  // first point of the new walk.
  if (OpenType() == OBJ_SATIN) FinishImportedObject(&cmd);
  // A long walk is committed once it holds 901 points, and the current point opens the next one.
  if (ObjectOpen() && gImporter.count > OUTLINE_WALK_SPLIT) FinishImportedObject(nullptr);
  if (!ObjectOpen()) OpenObject(OBJ_WALK);
  AppendPoint(cmd.px, cmd.py);
  MovePen(cmd);
}

void ImportSatinPoint(const OutlineCommand& cmd) {
  gImporter.held = false;
  if (OpenType() == OBJ_WALK) {
    // A walk ended by a satin point is committed as straight, even if curve points had set its
    // flag.
    SetNewObjectWord(REC_CURVED, 0);
    FinishImportedObject(nullptr);
  }
  // A satin at the template's size is committed and continued from the pen.
  if (OpenType() == OBJ_SATIN && gImporter.count >= OUTLINE_OBJECT_POINTS - 1) FinishImportedObject(nullptr);
  if (!ObjectOpen()) {
    OpenObject(OBJ_SATIN);
    SetNewObjectWord(REC_FLAGS, gStitchParams.flags);
    SetNewObjectWord(REC_UNDERLAY_DENSITY, gStitchParams.underlayDensity);
    // The satin starts at the pen, which joins it to the end of whatever came before.
    AppendPoint(gImporter.penX, gImporter.penY);
  }
  AppendPoint(cmd.px, cmd.py);
  MovePen(cmd);
}

// Curve points are added in pairs. The first waits in heldX and heldY; if a walk or satin point
// comes before its partner, it is discarded, though the pen has already moved to it.
void ImportCurvePoint(const OutlineCommand& cmd) {
  MovePen(cmd);
  if (!ObjectOpen()) return;
  SetNewObjectWord(REC_CURVED, 1);
  if (!gImporter.held) {
    gImporter.held = true;
    gImporter.heldX = cmd.px;
    gImporter.heldY = cmd.py;
    return;
  }
  gImporter.held = false;
  AppendPoint(gImporter.heldX, gImporter.heldY);
  AppendPoint(cmd.px, cmd.py);
}

// The outline of a fill block, rotated to start at its point nearest (nx, ny) and closed.
void ImportFillBlock() {
  // Parameter commands ahead of the four direction points are passed over without taking effect.
  OutlineCommand cmd;
  while (PeekCommand(&cmd) && IsParameter(cmd)) gImporter.pos += OUTLINE_COMMAND_BYTES;
  double px[4], py[4];
  for (int i = 0; i < 4; ++i) {
    if (!TakeCommand(&cmd)) return;
    px[i] = cmd.px;
    py[i] = cmd.py;
  }
  const int angle = ReadFillDirection(px, py);
  SkipCommands(1);

  static int ox[OUTLINE_FILL_POINTS + 1], oy[OUTLINE_FILL_POINTS + 1];
  int n = 0;
  bool inCurves = false;
  while (PeekCommand(&cmd) && !IsParameter(cmd) && !IsFileEnd(cmd)) {
    const bool curve = Kind(cmd) == KIND_CURVE;
    // Once curve points have begun, the first command of another kind ends the outline.
    if (IsBlockEnd(cmd) || (inCurves && !curve)) break;
    if (curve) inCurves = true;
    gImporter.pos += OUTLINE_COMMAND_BYTES;
    MovePen(cmd);
    if (n < OUTLINE_FILL_POINTS) {
      ox[n] = cmd.px;
      oy[n] = cmd.py;
      ++n;
    }
  }
  // The rest of the block is passed over, but a parameter or file end is left unread for the main
  // loop.
  if (PeekCommand(&cmd) && !IsParameter(cmd) && !IsFileEnd(cmd)) SkipToBlockEnd();
  // A repeated closing point is removed before the rotation, which would otherwise leave the
  // duplicate in the middle of the outline.
  if (n >= 2 && ox[n - 1] == ox[0] && oy[n - 1] == oy[0]) --n;
  if (n < 2) return;

  int start = 0;
  int best = 64000;
  for (int i = 0; i < n; ++i) {
    // The start is the outline point nearest the fourth direction point. Distances are cut to
    // whole units and the first of equals wins.
    const double dx = ox[i] - px[3], dy = oy[i] - py[3];
    const int d = static_cast<int>(std::sqrt(dx * dx + dy * dy));
    if (d < best) {
      best = d;
      start = i;
    }
  }
  OpenObject(OBJ_FILL);
  // With four points and start 2 the order is 2, 3, 0, 1, and the line after the loop adds 2 again
  // to close the outline.
  for (int i = 0; i < n; ++i) AppendPoint(ox[(start + i) % n], oy[(start + i) % n]);
  AppendPoint(ox[start], oy[start]);
  SetNewObjectWord(REC_DENSITY, 2 * gStitchParams.fillDensity);
  SetNewObjectWord(REC_COLUMN_WIDTH, 1);
  SetNewObjectWord(REC_FILL_ANGLE, angle);
  FinishImportedObject(nullptr);
}

void ImportComplexFillBlock(int parameter) {
  SkipCommands(1);
  OpenObject(OBJ_COMPLEX_FILL);
  SetNewObjectWord(REC_COLUMN_WIDTH, 1);
  SetNewObjectWord(REC_DENSITY, BlockDensity(parameter));
  const int startX = gImporter.penX, startY = gImporter.penY;
  AppendPoint(startX, startY);
  OutlineCommand cmd;
  while (TakeCommand(&cmd) && !IsBlockEnd(cmd) && !IsFileEnd(cmd) && !IsParameter(cmd)) {
    MovePen(cmd);
    if (gImporter.count <= OUTLINE_COMPLEX_POINTS) AppendPoint(cmd.px, cmd.py);
    OutlineCommand next;
    // The first curve command ends the outline: the rest of the block is consumed and neither adds
    // points nor moves the pen.
    if (PeekCommand(&next) && !IsParameter(next) && Kind(next) == KIND_CURVE) {
      SkipToBlockEnd();
      break;
    }
  }
  int& n = gImporter.count;
  if (n > OUTLINE_COMPLEX_POINTS) n = OUTLINE_COMPLEX_POINTS - 1;
  const int lx = RecPointX(gNewObject, 0, n - 1), ly = RecPointY(gNewObject, 0, n - 1);
  if (lx != startX && ly != startY) AppendPoint(startX, startY);
  FinishImportedObject(nullptr);
  // A zero-length jump at the pen follows the fill, even when the fill had too few points to be
  // committed.
  CommitJump(gImporter.penX, gImporter.penY, gImporter.penX, gImporter.penY);
}

void ImportColumnBlock(int parameter) {
  OpenObject(OBJ_STIEL);
  SetNewObjectWord(REC_COLUMN_WIDTH, 185);
  SetNewObjectWord(REC_DENSITY, BlockDensity(parameter));
  SkipCommands(5);
  AppendPoint(gImporter.penX, gImporter.penY);
  OutlineCommand cmd;
  bool replaceLast = false;
  while (TakeCommand(&cmd) && !IsBlockEnd(cmd) && !IsFileEnd(cmd) && !IsParameter(cmd)) {
    MovePen(cmd);
    // A point with bit 0 set is provisional and is overwritten by its successor: A, B with the
    // bit, then C leaves pen, A, C. If it comes last, it stays.
    if (replaceLast) --gImporter.count;
    AppendPoint(cmd.px, cmd.py);
    replaceLast = (cmd.c & 1) != 0;
    if (replaceLast) SetNewObjectWord(REC_CURVED, 1);
  }
  FinishImportedObject(nullptr);
}

void ImportMoveBlock() {
  const int fromX = gImporter.penX, fromY = gImporter.penY;
  OutlineCommand cmd;
  // Just kinds 1 and 3 move the pen, so the whole block becomes one jump from the entry position
  // to the last such point.
  while (TakeCommand(&cmd) && !IsBlockEnd(cmd) && !IsFileEnd(cmd) && !IsParameter(cmd))
    if ((cmd.c & 1) && !(cmd.c & 4)) MovePen(cmd);
  CommitJump(fromX, fromY, gImporter.penX, gImporter.penY);
}

void SetDensities(int d, bool allFour) {
  // Zero or negative densities leave the template and gStitchParams as they were. Accepted values
  // also go to gStitchParams, so later fills use them.
  if (d <= 0) return;
  SetNewObjectWord(REC_DENSITY, d);
  gStitchParams.fillDensity = static_cast<uint16_t>(d);
  if (!allFour) return;
  gStitchParams.columnDensity = static_cast<uint16_t>(d);
  gStitchParams.satinDensity = static_cast<uint16_t>(d);
}

// The parameter command at the reading position and the block it may start.
void ApplyImportParameter() {
  OutlineCommand cmd;
  if (!TakeCommand(&cmd)) return;
  // A walk is committed before the parameter applies and so keeps its old settings. A satin stays
  // open, so a new density or colour change lands in that satin itself.
  if (ObjectOpen() && OpenType() != OBJ_SATIN) FinishImportedObject(nullptr);
  // A zero value is read as 44, which gives a density of 2540 / 44 = 57.
  const int y = cmd.y == 0 ? 44 : cmd.y;
  const int base = DecodeBase128Value(y);
  // The decoded base can be 0 for a non-zero y, such as 0xFF80 (-128 + 128), so the division needs
  // this guard.
  const int d = base != 0 ? 2540 / base : 0;
  const uint16_t code = static_cast<uint16_t>(cmd.x);
  // A block replaces the template: a satin still open is committed first.
  if (code == 0x0715 || code == 0x0900 || code == 0x1401 || code == 0x1803) FinishImportedObject(nullptr);
  switch (code) {
    case 0x0703:
    case 0x0704:
    case 0x0708: SetDensities(d, true); break;
    case 0x0705: SetDensities(d, false); break;
    case 0x0715: ImportFillBlock(); break;
    case 0x0900: ImportMoveBlock(); break;
    case 0x0D08:
    case 0x2D00: SetNewObjectWord(REC_COLOUR_CHANGE, 1); break;
    case 0x1300:
      SetDensities(d, true);
      if (d <= 0) SetNewObjectWord(REC_DENSITY, 60);
      break;
    case 0x1400:
      if (d > 0) SetNewObjectWord(REC_STITCH_LENGTH, 10 * d);
      break;
    case 0x1401: ImportColumnBlock(y); break;
    case 0x1803: ImportComplexFillBlock(y); break;
    default: break;
  }
}

void StartOutlineTemplate() {
  // Clears the words in front of the points; the type is then 0, which does not mean closed.
  std::memset(gNewObject, 0, REC_POINTS);
  SetNewObjectNumber(1);
  SetNewObjectWord(REC_STITCH_LENGTH, 185);
  SetNewObjectWord(REC_DENSITY, gStitchParams.satinDensity);
  SetNewObjectWord(REC_FLAGS, gStitchParams.flags);
}

}  // namespace

// Each threshold reached (260, 514, 768, ...) takes 128 off before scaling. For 600, two are
// reached: (600 - 256) / 6 = 57, times 1.13337 gives 64. Negative values reach none.
int DecodeOutlineValue(int v) {
  int k = 0;
  for (int threshold = 260; v >= threshold; threshold += 254) ++k;
  const int steps = (v - 128 * k) / 6;
  const float scaled = static_cast<float>(steps) * 1.13337f;
  return static_cast<int>(scaled);
}

// The high byte counts 128 rather than 256, so 300 (0x012C) becomes 128 + 44 = 172.
int DecodeBase128Value(int v) {
  const uint16_t u = static_cast<uint16_t>(v);
  return 128 * static_cast<int8_t>(u >> 8) + (u & 0xFF);
}

// Measures the longer of edges 0-1 and 2-3 from the vertical, then uses the slope of edge 2-3 and
// the offsets of points 2 and 0 to choose the half-turn. Whole degrees are cut, not rounded: a
// horizontal edge gives 89. For (0,0), (100,100), (50,0), (150,100) the angle is 44, and point 2
// lies further out than point 0, so the result is 224.
int ReadFillDirection(const double px[4], const double py[4]) {
  const double d01 = std::hypot(px[1] - px[0], py[1] - py[0]);
  const double d23 = std::hypot(px[3] - px[2], py[3] - py[2]);
  const int a0 = d01 > d23 ? 0 : 2, b0 = a0 + 1;
  // Equal y values would divide by zero, so a horizontal edge gets the right angle directly.
  const double a = py[a0] == py[b0] ? 1.570795 : std::fabs(std::atan((px[b0] - px[a0]) / (py[b0] - py[a0])));
  int angle = static_cast<int>(a * 57.295);
  const double theta = 3.1416 - a;
  auto u = [&](int i) { return std::fabs(py[i] * std::sin(theta) + px[i] * std::cos(theta)); };
  if (px[2] != px[3]) {
    const double m = (py[2] - py[3]) / (px[2] - px[3]);
    if (m > 0 && u(2) > u(0)) angle += 180;
    else if (m < 0) angle = (u(2) > u(0) ? 180 : 360) - angle;
  }
  return angle;
}

void ImportOutlineFile() {
  ShowBusyCursor(CURSOR_WAIT);
  gImporter = {};
  gImporter.bytes = gStitchFileBuffer;
  // The length must be taken before gStitchCount is cleared on the next line; a second call
  // without reloading the buffer therefore finds no commands.
  gImporter.length = gStitchCount < STITCH_FILE_BUFFER_SIZE ? gStitchCount : STITCH_FILE_BUFFER_SIZE;
  gStitchCount = 0;
  gImporter.penX = gImporter.penY = OUTLINE_ORIGIN;
  gFreeOffset = gLastObjectOffset = 0;
  // The start jump committed next also sets the type to OUTLINE_NO_OBJECT, which the command loop
  // relies on to see that nothing is open.
  StartOutlineTemplate();
  // Record 1 is the start jump; the first object's first point becomes its target.
  CommitJump(OUTLINE_ORIGIN, OUTLINE_ORIGIN, OUTLINE_ORIGIN, OUTLINE_ORIGIN);
  SetNewObjectWord(REC_STITCH_LENGTH, 185);

  OutlineCommand cmd;
  while (PeekCommand(&cmd) && !IsFileEnd(cmd)) {
    if (IsParameter(cmd)) {
      // Takes at least the parameter command itself, so the loop advances even for unknown codes.
      ApplyImportParameter();
      continue;
    }
    gImporter.pos += OUTLINE_COMMAND_BYTES;
    switch (Kind(cmd)) {
      case KIND_WALK: ImportWalkPoint(cmd); break;
      case KIND_SATIN: ImportSatinPoint(cmd); break;
      case KIND_CURVE: ImportCurvePoint(cmd); break;
      default: break;
    }
  }
  // An object still open at the end is kept.
  FinishImportedObject(nullptr);
  ShowBusyCursor(CURSOR_ARROW);
}

// ---- Normalising ----------------------------------------------------------------------

// Points of a record that carry positions: a block marker's five frame points.
static int PositionCount(uint32_t rec) {
  const uint16_t type = RecType(gDesign, rec);
  const int n = RecPointCount(gDesign, rec);
  // Further points of a marker neither count towards the extent nor move with the design.
  if (type == OBJ_BLOCK || type == OBJ_LETTERING_BLOCK) return n < 5 ? n : 5;
  return n;
}

void NormaliseImportedDesign() {
  if (ListIsEmpty(gDesign, gDesignSize)) return;
  // Starting from 0 means minX and minY end up negative only if some point is.
  int minX = 0, minY = 0, maxX = 0, maxY = 0;
  const uint32_t limit = ListStepLimit(gDesignSize);
  uint32_t last = 0;
  uint32_t steps = 0;
  for (uint32_t rec = 0; rec != LIST_END && steps < limit; rec = ListNext(gDesign, gDesignSize, rec), ++steps) {
    last = rec;
    for (int i = 0; i < PositionCount(rec); ++i) {
      const int x = RecPointX(gDesign, rec, i), y = RecPointY(gDesign, rec, i);
      minX = x < minX ? x : minX;
      minY = y < minY ? y : minY;
      maxX = x > maxX ? x : maxX;
      maxY = y > maxY ? y : maxY;
    }
  }
  if (minX < 0 || minY < 0) {
    // Both axes shift if either is negative: a minX of -30 with no negative y gives dx = 80 and dy
    // = 50.
    const int dx = 50 - minX, dy = 50 - minY;
    // A shift that would carry points out of the design's range is not made.
    if (IsDesignCoordinate(static_cast<int64_t>(maxX) + dx, static_cast<int64_t>(maxY) + dy)) {
      // The step count is shared with the first walk and must restart, or the second walk would
      // stop early.
      steps = 0;
      for (uint32_t rec = 0; rec != LIST_END && steps < limit; rec = ListNext(gDesign, gDesignSize, rec), ++steps)
        for (int i = 0; i < PositionCount(rec); ++i)
          SetRecPoint(gDesign, rec, i, RecPointX(gDesign, rec, i) + dx, RecPointY(gDesign, rec, i) + dy);
    }
  }
  const int lastPoint = RecPointCount(gDesign, last) - 1;
  if (lastPoint < 0) return;
  SetNewObjectWord(REC_TYPE, OBJ_JUMP_TRIM);
  SetNewObjectWord(REC_STITCH_LENGTH, 185);
  SetNewObjectWord(REC_COLOUR_CHANGE, 0);
  // Read after the shift, so the closing jump runs between the final positions of the last point
  // and the design's first point.
  SetRecPoint(gNewObject, 0, 0, RecPointX(gDesign, last, lastPoint), RecPointY(gDesign, last, lastPoint));
  SetRecPoint(gNewObject, 0, 1, RecPointX(gDesign, 0, 0), RecPointY(gDesign, 0, 0));
  CommitNewObject(2);
}

bool ImportOutlineFileIntoLayer() {
  const int slot = gCurrentLayer;
  if (slot < 0 || slot >= SLOT_MOTIF_BLOCK_COUNT || gSlotMotifBuffers[slot] == nullptr) return false;
  const KeptDesign kept = KeepCurrentDesign();
  gDesign = gSlotMotifBuffers[slot];
  // Room is kept for the closing jump-trim.
  gDesignSize = SLOT_MOTIF_BLOCK_SIZE - RecordBytes(2);
  std::memset(gDesign, 0, SLOT_MOTIF_BLOCK_SIZE);
  ImportOutlineFile();
  // Numbering starts at 1 and the start jump is the first commit, so a number above 2 is taken to
  // mean that something followed it. This must be read before normalising commits the closing
  // jump.
  const bool built = NewObjectNumber() > 2;
  // The full size has to be back before NormaliseImportedDesign, which needs the reserved room for
  // its jump-trim.
  gDesignSize = SLOT_MOTIF_BLOCK_SIZE;
  if (built) {
    NormaliseImportedDesign();
    FinishImportedDesignBlock();
  } else {
    // An import without objects leaves the slot zeroed rather than holding a lone start jump.
    std::memset(gDesign, 0, SLOT_MOTIF_BLOCK_SIZE);
  }
  RestoreCurrentDesign(kept);
  return built;
}
