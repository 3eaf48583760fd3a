// Program entry: the whole life of the program runs in WinMain.
#include "platform/platform.h"
#include "shell/startup.h"

int main() { return WinMain(GetModuleHandle(nullptr), nullptr, "", SW_SHOWNORMAL); }
