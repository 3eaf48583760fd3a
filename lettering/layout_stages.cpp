// The part transforms of a layout, not built yet: the parts keep their place.
#include "lettering/layout_stages.h"

void ApplyPartTransforms() {}
