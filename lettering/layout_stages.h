// The stages of a layout that reshape the placed letters: the arrangements by style, the
// arc envelopes, the envelope effects and the part transforms, called by the generator in
// its order. A point a stage would move out of the 16-bit design range raises
// gLayoutOutOfRange.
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
// Leans the work records numbered gSelectionFirst..gSelectionLast (one letter group) by a
// third of their height across their width: right side up for STYLE_MONO_T, else down.
void ShearLetterGroup();

// Arc envelopes of the work list: radius in inches, the two lead lines, the start y and a
// spacing factor or a mode (0 stretches the band between the lead lines, 1 shifts the
// letters). Each keeps the first point in its place; a zero radius, or no band to stretch,
// leaves the line as it is.
void BendLettersAlongArc(float radius, int lead1, int lead5, int startY, float spacing);
void PlaceLettersOnArc(float radius, int lead1, int lead5, int startY, float spacing);
void BendLetteringTopArc(float radius, int lead1, int lead5, int startY, int mode);
void BendLetteringBottomArc(float radius, int lead1, int lead5, int startY, int mode);
void BendLetteringDoubleArc(float topRadius, float bottomRadius, int lead1, int lead5, int startY);

// The envelope effect and the frame warps of the block just laid out.
void ApplyLetteringEffects(WindowHandle hwnd);

// Flips and rotations of the lettering parts named by gPartTransformFlags, each part's block in
// turn (part_transforms.h).
void ApplyPartTransforms();
