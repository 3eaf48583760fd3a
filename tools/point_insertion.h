// Insertion of the mouse position as a new point (or a new rail pair) of the edited object,
// built in the new-object template.
#pragma once

// The object at gEditObjectOffset copied into gNewObject (header words from its type on, and
// its points; the template keeps its object number) with the mouse of gPick, in design units,
// inserted as point `index`; the template's point count is one more than the object's. Returns the index, or -1 (template untouched) when there is no
// such object, the index lies outside 0..count or the template would overflow.
int InsertPointAtMouse(int index);
// The same for paired objects: the mouse inserted twice at the pair boundary
// p = 2 x ((index + 1) / 2), as points p and p + 1; the count grows by 2. Returns index + 1,
// or -1 as above.
int InsertPairAtMouse(int index);
