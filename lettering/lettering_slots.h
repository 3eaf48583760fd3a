// The per-layer lettering slots: saving the live lettering parameters of a layer, showing a
// layer's lettering in the panel again, the start-up slots and exchanging two layers.
#pragma once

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
