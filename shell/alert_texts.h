// The numbered alerts' texts: the five centred lines of the alert dialog for gAlertNumber.
#pragma once
#include <cstdint>

#include "platform/alert_numbers.h"

constexpr int ALERT_LINE_COUNT = 5;
constexpr int ALERT_LINE_CHARS = 512;

// The texts of lines 1..5 (index 0..4); written[i] is 1 for a line the alert writes.
struct AlertLines {
  char text[ALERT_LINE_COUNT][ALERT_LINE_CHARS];
  uint8_t written[ALERT_LINE_COUNT];
};

// The addresses the update and field-testing notices name.
extern const char kSupportMailAddress[];
extern const char kMakerWebAddress[];

// Fills the lines for gAlertNumber. False for the silent alerts, whose dialog ends at once.
bool FillAlertLines(AlertLines* out);
