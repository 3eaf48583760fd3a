// Lettering effects: the envelope effect and the frame warp of the style, applied to the
// text block just laid out.
#include "design/design_globals.h"
#include "lettering/layout_stages.h"
#include "lettering/lettering_envelopes.h"
#include "lettering/lettering_globals.h"

void ApplyLetteringEffects(WindowHandle hwnd) {
  if (gEnvelopeEffect == EFFECT_RISE || gEnvelopeEffect == EFFECT_FALL) {
    TaperEnvelopeEdge(gEnvelopeEffect, 0);
    ApplyEnvelopeWarp();
  }
  switch (gStyleId) {
    case STYLE_MONO_V: ArchLetteringBlock(hwnd); break;
    case STYLE_MONO_W:
    case STYLE_MONO_X:
    case STYLE_MONO_Y: StretchLetteringBlock(hwnd); break;
    case STYLE_MONO_Z: WarpGroupIntoEllipse(hwnd); break;
    default: break;
  }
  switch (gEnvelopeEffect) {
    case EFFECT_NARROW_LEFT:
    case EFFECT_NARROW_RIGHT:
    case EFFECT_NARROW_TOP:
    case EFFECT_NARROW_BOTTOM:
      TaperEnvelopeEdge(gEnvelopeEffect, gEffectAngle);
      ApplyEnvelopeWarp();
      break;
    default: break;
  }
}
