// Registration of the program's compiled-in resources: templates, artwork and accelerators.
#include "resources/program_resources.h"

#include "platform/platform.h"
#include "resources/artwork.h"
#include "resources/resource_ids.h"

// Hands the compiled-in resources to the window layer: the dialog families first, then the artwork
// and the accelerators. Artwork is drawn at that moment into one reused image, and an id is
// registered just when its drawing function returns true, so a range may run over ids that have no
// picture, such as 273 to 287.
void RegisterShellArtwork() {
  ArtworkImage image;
  for (int id = IDB_MONOGRAM_STYLE_FIRST; id <= IDB_NUDGE_RIGHT; ++id)
    if (DrawPanelBitmap(id, &image)) RegisterBitmapResource(id, image.width, image.height, image.pixels.data());
  // The tool-bar pictures, registered under their tools' ids.
  for (int id = 272; id <= 516; ++id)
    if (DrawToolButtonImage(id, &image)) RegisterBitmapResource(id, image.width, image.height, image.pixels.data());
  // These ids lie outside 272 to 516, so they are listed one by one.
  for (int id : {40054, 40074, 40081, 40082, 40091})
    if (DrawToolButtonImage(id, &image)) RegisterBitmapResource(id, image.width, image.height, image.pixels.data());
  for (int id : {IDC_ZOOM_IN_CURSOR, IDC_ZOOM_OUT_CURSOR})
    if (DrawMagnifierCursor(id, &image))
      RegisterCursorResource(id, image.width, image.height, image.pixels.data(), image.hotX, image.hotY);
}

void RegisterProgramResources() {
  RegisterShellDialogs();
  RegisterColourDialogs();
  RegisterSaveDialogs();
  RegisterFileDialogs();
  RegisterEditDialogs();
  RegisterParamsDialogs();
  RegisterToolDialogs();
  RegisterGlyphDialogs();
  RegisterShellArtwork();
  RegisterShellAccelerators();
}
