// Definitions of the letter-style, envelope and effect globals and their start-up values.
#include "lettering/lettering_globals.h"

uint16_t gStyleId;
int16_t gLetterStyleParam;
uint16_t gArcRadius;
uint16_t gTopArcRadius;
uint16_t gBottomArcRadius;
uint16_t gEnvelopeEffect;
int16_t gEffectAngle;
int16_t gEffectBlockNumber;
uint16_t gLayoutOutOfRange;
int16_t gQuietLayoutAlert;

void SetStyleStartupDefaults() {
  gStyleId = STYLE_PLAIN;
  gLetterStyleParam = 0;
  gArcRadius = gTopArcRadius = gBottomArcRadius = 300;
  gEnvelopeEffect = EFFECT_NONE;
  gEffectAngle = 0;
  gEffectBlockNumber = 0;
  gLayoutOutOfRange = 0;
}
