// Fields of the parameter dialogs: length and number fields and the refusal message.
#include "tools/param_fields.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "design/design_globals.h"
#include "platform/platform.h"

// Moves values between dialog controls and design units. A stored length divided by
// LengthFieldScale becomes text, and the same scale multiplies it on reading, so both directions
// must use one setting of gUnits. The readers leave the output untouched when they return false.
int LengthFieldScale() { return gUnits == UNITS_METRIC ? 10 : 1000; }

void ShowLengthField(HWND dialog, int id, int stored) {
  char text[32];
  std::snprintf(text, sizeof text, "%#3.3f ", static_cast<double>(stored) / LengthFieldScale());
  SetDlgItemText(dialog, id, text);
}

bool ReadLengthField(HWND dialog, int id, int chars, double bias, int* out) {
  char text[64] = {};
  if (chars > static_cast<int>(sizeof text) - 1) chars = sizeof text - 1;
  GetDlgItemText(dialog, id, text, chars + 1);
  float t;
  if (std::sscanf(text, "%f", &t) != 1 || !std::isfinite(t)) return false;
  // In an inch design 0.0129 with no bias becomes 12.9 and is stored as 12, since the cast below
  // drops the fraction.
  const double v = (static_cast<double>(t) + bias) * LengthFieldScale();
  if (!(v > -2147483648.0 && v < 2147483647.0)) return false;
  *out = static_cast<int>(v);
  return true;
}

void ShowNumberField(HWND dialog, int id, int value) {
  char text[16];
  std::snprintf(text, sizeof text, "%d", value);
  SetDlgItemText(dialog, id, text);
}

bool ReadNumberField(HWND dialog, int id, int* out) {
  char text[32] = {};
  GetDlgItemText(dialog, id, text, sizeof text);
  long v;
  char tail;
  int got = std::sscanf(text, "%ld%c", &v, &tail);
  // The tail catches text after the digits: 12 followed by a blank is accepted, 12mm is refused.
  if (got < 1 || (got == 2 && tail != ' ') || v < -2147483647L || v > 2147483647L) return false;
  *out = static_cast<int>(v);
  return true;
}

void RefuseFieldValue(HWND dialog, const char* field) {
  std::string text = std::string("The value of \"") + field +
                     "\" cannot be used: enter a number greater than 0 that is not too large.";
  MessageBox(dialog, text.c_str(), "Stitch Parameters", MB_OK);
}

void MarkButton(HWND dialog, int id, bool marked) { CheckDlgButton(dialog, id, marked ? BST_CHECKED : BST_UNCHECKED); }
