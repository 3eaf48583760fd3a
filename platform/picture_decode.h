// Decoding of picture files the program does not read itself (PNG, JPEG and whatever else the
// window system's image reader takes) into an 8-bit palette image. The window back end
// installs the decoder; without it no file decodes.
#pragma once
#include <cstdint>
#include <vector>

// Decodes the file at `path` into a packed 8-bit device-independent bitmap: the 40-byte info
// header (width, positive height, 1 plane, 8 bits, no compression, pixels per metre), a
// colour table of 256 entries (blue, green, red, 0), then the rows bottom-up, each padded to a
// multiple of 4 bytes. False (and `dib` empty) when the file cannot be decoded.
bool DecodePictureFile(const char* path, std::vector<uint8_t>* dib);
void SetPictureDecoderHook(bool (*hook)(const char* path, std::vector<uint8_t>* dib));
