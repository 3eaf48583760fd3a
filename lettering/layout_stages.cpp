// The reshaping stages of a layout that are not built yet: each keeps the letters as placed.
#include "lettering/layout_stages.h"

void ArrangeStyleM(int) {}
void ArrangeStyleN(int) {}
void ArrangeStyleO(int) {}
void ArrangeStyle821(int) {}
void ArrangeStyleR(int) {}
void ArrangeStylePQ(double) {}
void ArrangeStyleS(double) {}
void WarpAllLetterGroups(double) {}

void BendLettersAlongArc(float, int, int, int, float) {}
void PlaceLettersOnArc(float, int, int, int, float) {}
void BendLetteringTopArc(float, int, int, int, int) {}
void BendLetteringBottomArc(float, int, int, int, int) {}
void BendLetteringDoubleArc(float, float, int, int, int) {}

void ApplyLetteringEffects(WindowHandle) {}

void ApplyPartTransforms() {}
