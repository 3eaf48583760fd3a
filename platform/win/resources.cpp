// The program's compiled-in resources (dialog templates, bitmaps, cursors, accelerator tables),
// accelerator translation, cursors with their show count, and .bmp files read as bitmaps.
#include <algorithm>
#include <cstring>

#include "platform/sys.h"
#include "platform/win/core.h"

// Keeps registered resources in global tables and turns them into live handles on request.
// Registering an id again replaces the stored entry, while bitmaps, cursors and accelerator tables
// already loaded from it keep their own copy. Accelerator and cursor handles are encoded slot
// numbers rather than pointers, so they stay good when the vectors behind them grow, and are
// decoded again at each use. Loading a bitmap makes a new object per call, whereas cursors, icons
// and accelerator resources are shared between loads. Cursor changes are passed on to the backend
// through BkApplyCursor.
std::vector<const DialogTemplate*> gTemplates;
std::vector<BitmapResource> gBitmapResources;
std::vector<CursorRecord> gCursorResources;
std::vector<AcceleratorTable> gAccelTables;
std::vector<std::pair<int, std::vector<ACCEL>>> gAccelResources;
std::vector<CursorRecord> gCursors;
HCURSOR gCurrentCursor = nullptr;
// Moved by ShowCursor without a limit in either direction, so two hides need two shows to come
// back to 0.
int gCursorCount = 0;

void RegisterDialogTemplate(const DialogTemplate* dialog) {
  if (!dialog) return;
  // A reference to the stored pointer lets a match be replaced in place. Equal names or equal
  // non-zero ids count as a match; id 0 is left out so that templates known by name alone do not
  // replace each other.
  for (const DialogTemplate*& t : gTemplates)
    if ((dialog->name && t->name && std::strcmp(t->name, dialog->name) == 0) || (dialog->id && t->id == dialog->id)) {
      t = dialog;
      return;
    }
  gTemplates.push_back(dialog);
}

const DialogTemplate* FindDialogTemplate(const char* name) {
  if (!name) return nullptr;
  // An integer id travels in the pointer value itself, so it must be told apart before strcmp
  // would read through it. Null was turned away above, so id 0 cannot be looked up.
  bool byId = IS_INTRESOURCE(name);
  int id = byId ? static_cast<int>(reinterpret_cast<uintptr_t>(name)) : 0;
  for (const DialogTemplate* t : gTemplates) {
    if (byId ? t->id == id : (t->name && std::strcmp(t->name, name) == 0)) return t;
  }
  return nullptr;
}

void RegisterBitmapResource(int id, int width, int height, const uint32_t* pixels) {
  if (width <= 0 || height <= 0 || !pixels) return;
  // The pixels are copied, so the caller's array need not outlive the call. The product is formed
  // in size_t because 50000 x 50000 would not fit an int.
  BitmapResource r{id, width, height, std::vector<uint32_t>(pixels, pixels + static_cast<size_t>(width) * height)};
  for (BitmapResource& b : gBitmapResources)
    if (b.id == id) {
      b = std::move(r);
      return;
    }
  gBitmapResources.push_back(std::move(r));
}

void RegisterCursorResource(int id, int width, int height, const uint32_t* pixels, int hotX, int hotY) {
  if (width <= 0 || height <= 0 || !pixels) return;
  CursorRecord c;
  c.used = true;
  c.id = id;
  c.system = false;
  c.width = width;
  c.height = height;
  c.hotX = hotX;
  c.hotY = hotY;
  c.pixels.assign(pixels, pixels + static_cast<size_t>(width) * height);
  for (CursorRecord& r : gCursorResources)
    if (r.id == id) {
      r = c;
      return;
    }
  gCursorResources.push_back(c);
}

void RegisterAcceleratorResource(int id, const ACCEL* entries, int count) {
  // A negative count gives an empty table. It is registered, but CreateAcceleratorTable refuses
  // it, so loading it yields null.
  std::vector<ACCEL> table(entries, entries + std::max(0, count));
  for (auto& r : gAccelResources)
    if (r.first == id) {
      r.second = table;
      return;
    }
  gAccelResources.emplace_back(id, table);
}

// ---- Accelerators ----
static HACCEL EncodeAccel(size_t index, uint32_t generation) {
  // The index is stored plus one so that no handle is null: slot 2 in generation 3 becomes
  // 0x30003.
  return reinterpret_cast<HACCEL>(static_cast<uintptr_t>((index + 1) | (static_cast<uintptr_t>(generation) << 16)));
}

// Undoes EncodeAccel and turns away handles whose slot was freed or has been reused since. The
// pointer returned holds only until gAccelTables grows.
static AcceleratorTable* FindAccel(HACCEL h) {
  uintptr_t v = reinterpret_cast<uintptr_t>(h);
  // A low part of 0 wraps to a huge index here; the next line rejects it before the vector is
  // read.
  size_t index = (v & 0xFFFF) - 1;
  if ((v & 0xFFFF) == 0 || index >= gAccelTables.size()) return nullptr;
  AcceleratorTable* t = &gAccelTables[index];
  if (!t->used || t->generation != (v >> 16)) return nullptr;
  return t;
}

HACCEL CreateAcceleratorTable(const ACCEL* entries, int count) {
  if (!entries || count <= 0) return nullptr;
  size_t index = 0;
  while (index < gAccelTables.size() && gAccelTables[index].used) ++index;
  if (index == gAccelTables.size()) gAccelTables.emplace_back();
  AcceleratorTable& t = gAccelTables[index];
  t.used = true;
  // A new generation per use makes handles from the slot's earlier use fail in FindAccel. It stays
  // within 16 bits and skips 0, so 0xFFFF is followed by 1.
  t.generation = (t.generation + 1) & 0xFFFF;
  if (t.generation == 0) t.generation = 1;
  t.resourceId = 0;
  t.entries.assign(entries, entries + count);
  return EncodeAccel(index, t.generation);
}

BOOL DestroyAcceleratorTable(HACCEL table) {
  AcceleratorTable* t = FindAccel(table);
  if (!t) return FALSE;
  // The generation is left in place, since the next use of the slot counts on from it.
  t->used = false;
  t->entries.clear();
  return TRUE;
}

HACCEL LoadAccelerators(HINSTANCE, const char* name) {
  if (!IS_INTRESOURCE(name)) return nullptr;
  int id = static_cast<int>(reinterpret_cast<uintptr_t>(name));
  // Repeated loads of one id share a table. The loads are not counted, so one
  // DestroyAcceleratorTable ends it for each holder.
  for (size_t i = 0; i < gAccelTables.size(); ++i)
    if (gAccelTables[i].used && gAccelTables[i].resourceId == id) return EncodeAccel(i, gAccelTables[i].generation);
  for (auto& r : gAccelResources)
    if (r.first == id) {
      HACCEL h = CreateAcceleratorTable(r.second.data(), static_cast<int>(r.second.size()));
      // Without the id noted here, the next load would not find this table and would make a second
      // one. The lookup also covers a null handle from an empty resource.
      if (AcceleratorTable* t = FindAccel(h)) t->resourceId = id;
      return h;
    }
  return nullptr;
}

int TranslateAccelerator(HWND hwnd, HACCEL table, const MSG* msg) {
  AcceleratorTable* t = FindAccel(table);
  if (!t || !msg || !IsWindow(hwnd)) return 0;
  bool keyDown = msg->message == WM_KEYDOWN || msg->message == WM_SYSKEYDOWN;
  bool character = msg->message == WM_CHAR || msg->message == WM_SYSCHAR;
  if (!keyDown && !character) return 0;
  bool shift = GetKeyState(VK_SHIFT) < 0;
  bool ctrl = GetKeyState(VK_CONTROL) < 0;
  // The system variants of the messages count as Alt held, whatever the key state says.
  bool alt = msg->message == WM_SYSKEYDOWN || msg->message == WM_SYSCHAR || GetKeyState(VK_MENU) < 0;
  for (const ACCEL& a : t->entries) {
    bool virtualKey = (a.fVirt & FVIRTKEY) != 0;
    if (keyDown && virtualKey) {
      if (a.key != (msg->wParam & 0xFFFF)) continue;
      // Modifiers must match exactly: Ctrl+Shift+S does not trigger an entry that asks for Ctrl
      // alone.
      if (shift != ((a.fVirt & FSHIFT) != 0) || ctrl != ((a.fVirt & FCONTROL) != 0) || alt != ((a.fVirt & FALT) != 0))
        continue;
    } else if (character && !virtualKey) {
      if (a.key != (msg->wParam & 0xFFFF)) continue;
      // Shift and Ctrl are not compared for character entries, because the character already
      // reflects them.
      if (alt != ((a.fVirt & FALT) != 0)) continue;
    } else {
      continue;
    }
    // The high word 1 marks the command as coming from an accelerator. The handler may create or
    // destroy tables, so neither the entry nor its table is touched after this call.
    SendMessage(hwnd, WM_COMMAND, MAKEWPARAM(a.cmd, 1), 0);
    return 1;
  }
  return 0;
}

// ---- Cursors ----
static HCURSOR EncodeCursor(size_t index) { return reinterpret_cast<HCURSOR>(static_cast<uintptr_t>(index + 1)); }

// Cursor handles carry no generation, which works because nothing here frees a loaded cursor's
// slot. The pointer holds until SharedCursor adds another record.
CursorRecord* FindCursor(HCURSOR h) {
  uintptr_t v = reinterpret_cast<uintptr_t>(h);
  if (v == 0 || v > gCursors.size()) return nullptr;
  return gCursors[v - 1].used ? &gCursors[v - 1] : nullptr;
}

// Returns the cursor already loaded for this id, or adds one. The system flag keeps a system
// cursor and a program cursor with the same number apart.
static HCURSOR SharedCursor(int id, bool system) {
  for (size_t i = 0; i < gCursors.size(); ++i)
    if (gCursors[i].used && gCursors[i].id == id && gCursors[i].system == system) return EncodeCursor(i);
  CursorRecord c;
  if (system) {
    c.used = true;
    c.id = id;
    c.system = true;
  } else {
    auto it = std::find_if(gCursorResources.begin(), gCursorResources.end(), [&](const CursorRecord& r) { return r.id == id; });
    if (it == gCursorResources.end()) return nullptr;
    c = *it;
  }
  gCursors.push_back(c);
  return EncodeCursor(gCursors.size() - 1);
}

HCURSOR LoadCursor(HINSTANCE instance, const char* name) {
  if (!IS_INTRESOURCE(name)) return nullptr;
  int id = static_cast<int>(reinterpret_cast<uintptr_t>(name));
  if (instance == nullptr) {
    switch (id) {
      case IDC_ARROW: case IDC_IBEAM: case IDC_WAIT: case IDC_CROSS: case IDC_UPARROW: case IDC_SIZEALL:
      case IDC_NO: case IDC_HAND: case IDC_APPSTARTING:
        return SharedCursor(id, true);
    }
    return nullptr;
  }
  return SharedCursor(id, false);
}

HICON LoadIcon(HINSTANCE, const char* name) {
  if (!IS_INTRESOURCE(name)) return nullptr;
  // Icons share the cursor table. The offset lifts them above the 16-bit ids, so icon 5 is kept as
  // 0x10005 and cannot be taken for cursor 5.
  return SharedCursor(0x10000 + static_cast<int>(reinterpret_cast<uintptr_t>(name)), true);
}

HCURSOR SetCursor(HCURSOR cursor) {
  HCURSOR old = gCurrentCursor;
  // A handle that names no cursor is treated like null: there is then no current cursor, and id 0
  // is recorded.
  CursorRecord* c = FindCursor(cursor);
  gCurrentCursor = c ? cursor : nullptr;
  RecordCursor(c ? c->id : 0);
  BkApplyCursor();
  return old;
}

HCURSOR GetCursor() { return gCurrentCursor; }

int ShowCursor(BOOL show) {
  gCursorCount += show ? 1 : -1;
  BkApplyCursor();
  return gCursorCount;
}

// The record stays, because LoadCursor hands the same handle to each caller that asks for the id.
BOOL DestroyCursor(HCURSOR) { return TRUE; }

BOOL GetCursorPos(POINT* p) {
  if (!p) return FALSE;
  *p = BkCursorPos();
  return TRUE;
}

// ---- Bitmaps from resources and files ----
HBITMAP LoadBitmap(HINSTANCE, const char* name) {
  if (!IS_INTRESOURCE(name)) return nullptr;
  int id = static_cast<int>(reinterpret_cast<uintptr_t>(name));
  for (const BitmapResource& b : gBitmapResources) {
    if (b.id != id) continue;
    GdiObject* o = nullptr;
    HBITMAP h = NewBitmap(b.width, b.height, &o);
    if (!h) return nullptr;
    // Alpha is forced to opaque, whatever the registered pixels hold in their top byte.
    for (size_t i = 0; i < b.pixels.size(); ++i) o->surface.pixels[i] = 0xFF000000u | b.pixels[i];
    return h;
  }
  return nullptr;
}

static uint32_t Le32(const uint8_t* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24); }
static uint16_t Le16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }

// Reads an uncompressed .bmp (1, 4, 8, 24 or 32 bits) into a new bitmap; every offset and size
// is checked against the bytes read.
static HBITMAP LoadBitmapFile(const char* path) {
  int64_t length = GetFileLength(path);
  // 54 bytes are the 14-byte file header plus the smallest info header accepted, 40 bytes; the
  // upper limit is 256 MB.
  if (length < 54 || length > (1 << 28)) return nullptr;
  std::vector<uint8_t> data(static_cast<size_t>(length));
  if (ReadWholeFile(path, data.data(), static_cast<uint32_t>(data.size())) != length) return nullptr;
  if (data[0] != 'B' || data[1] != 'M') return nullptr;
  uint32_t pixelOffset = Le32(&data[10]);
  uint32_t headerSize = Le32(&data[14]);
  // The 64-bit sum keeps a huge header size from wrapping round and passing the test.
  if (headerSize < 40 || 14ull + headerSize > data.size()) return nullptr;
  int32_t width = static_cast<int32_t>(Le32(&data[18]));
  int32_t height = static_cast<int32_t>(Le32(&data[22]));
  uint16_t bits = Le16(&data[28]);
  uint32_t compression = Le32(&data[30]);
  uint32_t used = Le32(&data[46]);
  // The lower bound on the height also makes its negation below fit an int.
  if (compression != BI_RGB || width <= 0 || height == 0 || width > 32768 || height > 32768 || height < -32768) return nullptr;
  if (bits != 1 && bits != 4 && bits != 8 && bits != 24 && bits != 32) return nullptr;
  // A stored count of 0 means the full palette, 16 entries for 4 bits.
  uint32_t colours = bits <= 8 ? (used ? used : (1u << bits)) : 0;
  if (colours > 256) return nullptr;
  size_t tableOffset = 14 + headerSize;
  if (tableOffset + colours * 4ull > data.size()) return nullptr;
  int rows = height < 0 ? -height : height;
  // Rows are padded to whole 4-byte units: 5 pixels of 24 bits are 120 bits, which take 16 bytes.
  size_t stride = ((static_cast<size_t>(width) * bits + 31) / 32) * 4;
  if (pixelOffset > data.size() || stride * rows > data.size() - pixelOffset) return nullptr;
  GdiObject* o = nullptr;
  HBITMAP h = NewBitmap(width, rows, &o);
  if (!h) return nullptr;
  for (int r = 0; r < rows; ++r) {
    // A positive height means the bottom row comes first in the file, so row 0 of the bitmap is
    // read from the last stored row.
    const uint8_t* row = &data[pixelOffset + stride * static_cast<size_t>(height < 0 ? r : rows - 1 - r)];
    for (int x = 0; x < width; ++x) {
      uint32_t pixel;
      if (bits <= 8) {
        unsigned index;
        // In the packed formats the leftmost pixel sits in the highest bits: for 4 bits, x = 0
        // takes the upper half of the byte and x = 1 the lower.
        if (bits == 8) index = row[x];
        else if (bits == 4) index = (row[x / 2] >> ((x & 1) ? 0 : 4)) & 0xF;
        else index = (row[x / 8] >> (7 - (x & 7))) & 1;
        // A palette may be shorter than the indexes allow; those beyond it take entry 0, which
        // keeps the read inside the table.
        if (index >= colours) index = 0;
        const uint8_t* q = &data[tableOffset + 4 * index];
        pixel = (static_cast<uint32_t>(q[2]) << 16) | (q[1] << 8) | q[0];
      } else {
        const uint8_t* q = row + static_cast<size_t>(x) * (bits / 8);
        pixel = (static_cast<uint32_t>(q[2]) << 16) | (q[1] << 8) | q[0];
      }
      o->surface.pixels[static_cast<size_t>(r) * width + x] = 0xFF000000u | pixel;
    }
  }
  return h;
}

HANDLE LoadImage(HINSTANCE instance, const char* name, UINT type, int, int, UINT flags) {
  if (type == IMAGE_BITMAP) {
    // A file load needs a real string, so an integer id gives null here. The requested size is
    // ignored, and images keep their own.
    if (flags & LR_LOADFROMFILE) return IS_INTRESOURCE(name) ? nullptr : LoadBitmapFile(name);
    return LoadBitmap(instance, name);
  }
  if (type == IMAGE_CURSOR) return LoadCursor(instance, name);
  if (type == IMAGE_ICON) return LoadIcon(instance, name);
  return nullptr;
}
