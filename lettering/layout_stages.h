// The stages of a layout that reshape the placed letters: the arrangements by style, the
// arc envelopes, the envelope effects and the part transforms. The generator calls them in
// its order; a stage that is not built yet leaves the letters as they were placed, so every
// style lays out as the plain one until its stage exists.
#pragma once

#include "platform/panel_hooks.h"

// Arrangements of the letter groups of the work list.
void ArrangeStyleM(int kerning);
void ArrangeStyleN(int kerning);
void ArrangeStyleO(int kerning);
void ArrangeStyle821(int kerning);
void ArrangeStyleR(int kerning);
void ArrangeStylePQ(double kerning);
void ArrangeStyleS(double kerning);
void WarpAllLetterGroups(double kerning);

// Arc envelopes of the work list: radius in inches, the two lead lines, the start y and a
// spacing factor or a mode.
void BendLettersAlongArc(float radius, int lead1, int lead5, int startY, float spacing);
void PlaceLettersOnArc(float radius, int lead1, int lead5, int startY, float spacing);
void BendLetteringTopArc(float radius, int lead1, int lead5, int startY, int mode);
void BendLetteringBottomArc(float radius, int lead1, int lead5, int startY, int mode);
void BendLetteringDoubleArc(float topRadius, float bottomRadius, int lead1, int lead5, int startY);

// The envelope effect and the frame warps of the block just laid out.
void ApplyLetteringEffects(WindowHandle hwnd);

// Flips and rotations of the lettering parts named by gPartTransformFlags.
void ApplyPartTransforms();
