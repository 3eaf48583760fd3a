// Connector fix-ups over the list in gDesign.
#pragma once

// Moves the colour-change flag of every jump and jump-trim onto the next sewn object.
void MoveChangeFlagOffConnectors();
// Re-aims every connector at its neighbours and anchors walks on the previous object.
void LinkConnectorEndpoints();
