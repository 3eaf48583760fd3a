// Saved styles: the style list read from the styles folder at start-up, applying a single- or
// multi-layer style, substituting missing alphabets and motifs, saving and deleting styles.
#pragma once
#include <cstdint>

#include "lettering/lettering_globals.h"
#include "platform/ui_hooks.h"

// Start-up: reads every "*.sty" file of the styles folder into a block of its own and lists
// it by name (the file name up to its first '.') in sorted order after the blank entry; at
// most STYLE_LIST_CAPACITY - 1 styles. A file that is incomplete or whose name cannot stand as
// a style name is refused with a message and listed not at all. Returns the number of style
// files left out because the list was full.
int ListStyles(WindowHandle hwnd);
// True when `size` bytes at `style` make a style the list can hold: one whole record, and for
// a multi-layer style a record for every layer.
bool StyleImageIsSound(const uint8_t* style, uint32_t size);
bool IsMultiLayerStyle(const uint8_t* style, uint32_t size);

// Applies list entry `index` (1 ..gStyleCount - 1) to the live lettering and the panel, or to
// every layer's slot for a multi-layer style. Returns 1 for a multi-layer style, 0 for a
// single-layer one, -1 when there is no such entry.
int ApplyStyle(WindowHandle hwnd, int index);
// Record L of the multi-layer style in gStyleBuffer into slot L for every layer; returns 1.
int ApplyMultiLayerStyle(WindowHandle hwnd);
// The alphabet and motif the record at `recordOffset` of gStyleBuffer names become layer
// `layer`'s; a missing one is replaced (the alphabet by "Serif Block") after a notice.
void SubstituteFontAndMotif(WindowHandle hwnd, uint32_t recordOffset, int layer);

// Writes the live lettering of the current layer, or every layer's slot, as the style
// gStyleName; the message after a complete write says so.
void SaveSingleLayerStyle(WindowHandle hwnd);
void SaveMultiLayerStyle(WindowHandle hwnd);
// The style dialog's Save: the live lettering into the current layer's slot, then every
// layer saved as the style `name`. False, after a message, when the name cannot be a style
// name (nothing is written).
bool SaveStyleNamed(WindowHandle hwnd, const char* name);
// The style dialog's Delete: deletes the style file `name` and takes its entry out of the
// list. Returns the list position removed, STYLE_DELETED_UNLISTED when the list held no style
// of that name, STYLE_NOT_DELETED when the file is still there (after a message) and
// STYLE_NAME_REFUSED, after a message, for a name that cannot be a style name.
enum StyleDeleteResult : int { STYLE_DELETED_UNLISTED = 0, STYLE_NOT_DELETED = -1, STYLE_NAME_REFUSED = -2 };
int DeleteStyle(WindowHandle hwnd, const char* name);

// Frees every style block the list holds; the list is back to its blank entry and
// gStyleBuffer to the start-up style block.
void FreeStyleBlocks();
// The style globals at their start-up values (after FreeStyleBlocks).
void SetSavedStyleStartupDefaults();
