// The main window's menu bar: built from the command table, and kept in step with the
// command-state record that the menu states change.
#pragma once
#include "platform/win_types.h"

// Builds the bar, sets it on the window, makes it gMenu and shows every command's state.
void BuildMainMenu(HWND hwnd);
// One command's item (and its tool-bar button) as the command-state record says: greyed
// when the record greys it or its operation is not built, with the record's label if any.
void SyncCommandItem(int id);
// Every command of the table.
void SyncAllCommandItems();
