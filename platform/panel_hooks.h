// Hooks from the headless core to the lettering panel: field texts, check marks, radio
// buttons and list entries. The window layer installs them; without it each call does
// nothing, and tests install recording ones.
#pragma once

#include "platform/ui_hooks.h"

// Shows `text` in the panel control `controlId` (an edit field or a static text).
void SetPanelText(int controlId, const char* text);
void SetPanelTextHook(void (*hook)(int controlId, const char* text));

// Sets or clears the check mark of a check box, radio button or toggle button.
void SetPanelCheck(int controlId, int checked);
void SetPanelCheckHook(void (*hook)(int controlId, int checked));

// List controls: remove every entry, append an entry (returns its index, -1 when the list
// refused it), select entry `index` (-1 selects none).
void ClearPanelList(int controlId);
int AddPanelListEntry(int controlId, const char* text);
void SelectPanelListEntry(int controlId, int index);
void SetPanelListHooks(void (*clear)(int controlId), int (*add)(int controlId, const char* text),
                       void (*select)(int controlId, int index));
