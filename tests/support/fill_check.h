// Checks of generated fill rows against the outline and holes they fill: every row inside the
// area, every point of the area near a row; and the reading of rows and travel runs.
#pragma once
#include <string>
#include <utility>
#include <vector>

using FillPolygon = std::vector<std::pair<int, int>>;  // design units, y down, as stored

struct FillRow {
  double x0, y0, x1, y1;  // y up, as generated
};

struct FillRows {
  std::vector<FillRow> rows;
  std::vector<std::vector<std::pair<int, int>>> runs;  // travel runs between pieces (y up)
  bool wellFormed = true;  // every run closed, rows in whole pairs
};

// The rows and travel runs of gGenPointX/Y, 0 .. gGenPointCount - 1.
FillRows ReadGeneratedRows();

// Problems of the rows (each first lengthened by `offset` at both ends) against the area inside
// `outline` and outside `holes`: rows or row parts outside the area by more than `tolerance`,
// and points of the area farther than `tolerance` from the boundary without a row within
// spacing / 2 + tolerance across the fill angle. Empty when the rows fill the area.
std::vector<std::string> CheckFillRows(const FillRows& rows, const FillPolygon& outline,
                                       const std::vector<FillPolygon>& holes, double angleDegrees, double spacing,
                                       double offset, double tolerance);
