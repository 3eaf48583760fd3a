// The per-layer lettering slots: saving the live lettering parameters of a layer, showing a
// layer's lettering in the panel again, the start-up slots and exchanging two layers.
#pragma once

#include <cstddef>

#include "lettering/lettering_globals.h"
#include "platform/panel_hooks.h"

// Start-up: layers 1..49 get their start jump and a slot with the first alphabet and motif;
// layer 1 is current afterwards.
void InitialiseSlots();
// Live values -> slot (the first save fills slots 2..49 with the live values first).
void SaveCurrentIntoSlot(WindowHandle hwnd, int slot);
// Slot -> live values, shown in the panel; the current layer's list state is re-derived.
void ShowSlotInPanel(WindowHandle hwnd, int slot);
// Exchanges layers `slot` and `slot` + `delta` with everything that belongs to them: design
// buffer, imported design, undo history, slot and thread tables.
void SwapSlots(WindowHandle hwnd, int slot, int delta);
// Slots 2..49 := the live values.
void FillSlotDefaults();
// The six letter nudges := 0.
void ClearLetterNudges();
// The live values of the slot table, the text (100 bytes), the variant letter and the
// rotation into `slot`; colours and list texts stay as they are.
void CaptureLiveLettering(LetteringSlot* slot);

// Helpers the slots and the saved styles share.
// Copies at most `maxChars` characters of `src` into `dst` of `size` bytes, zero-filled after.
void CopyBoundedText(char* dst, int size, const char* src, int maxChars);
// The list entry of the current alphabet (motif) block, else the list's selection.
int CurrentAlphabetListIndex();
int CurrentMotifListIndex();
// The list texts; "" outside the lists.
const char* AlphabetListText(int index);
const char* MotifListText(int index);
// A size in inches shown "%#1.2f" in the current unit (millimetres when metric); "%3d".
void ShowSizeInPanel(int controlId, double inches);
void ShowNumberInPanel(int controlId, int value);
// gLetteringText in the panel: the names field in names mode, else split into the three
// initials fields (each the run of '<', '>' and '^' before a character and that character,
// as far as a field's two characters go; a text in monogram `order` shown as it was typed);
// the mode's radio set, the other cleared.
void ShowLetteringTextInPanel(uint16_t order);
// The motif picture list: " None", then one entry per picture of the chosen motif (the
// letters A, B, ... after a name that starts with '-', else 1, 2, ...); the entry of
// gMotifVariantLetter is selected, " None" when it names no picture.
void ShowMotifVariantList(int motifIndex);
// The motif list's entry for picture `index` (from 0) of the pack `name`: "name  A" when the
// name starts with '-' (packs of letters), "name  1" otherwise.
void FormatMotifVariantEntry(char* out, size_t size, const char* name, int index);
