// The picture decoder hook: no decoder until the window back end installs one.
#include "platform/picture_decode.h"

static bool (*gPictureDecoder)(const char* path, std::vector<uint8_t>* dib) = nullptr;

bool DecodePictureFile(const char* path, std::vector<uint8_t>* dib) {
  dib->clear();
  if (gPictureDecoder == nullptr || path == nullptr) return false;
  if (!gPictureDecoder(path, dib)) {
    dib->clear();
    return false;
  }
  return true;
}

void SetPictureDecoderHook(bool (*hook)(const char* path, std::vector<uint8_t>* dib)) { gPictureDecoder = hook; }
