// The dialog templates of the tools: the parameter dialogs of each object type, the circle,
// automatic bordering and lace dialogs, and the editing dialogs, in dialog units.
#include "platform/platform.h"
#include "resources/program_resources.h"
#include "resources/resource_ids.h"

void RegisterToolDialogs() {}
