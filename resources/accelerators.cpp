// The accelerator table of the main window (resource 130): 36 keys, all virtual keys, and the
// usual keys of copying and pasting objects, Ctrl+Insert and Shift+Insert, where Ctrl+C and
// Ctrl+V are taken.
#include "resources/program_resources.h"

#include "platform/platform.h"
#include "resources/resource_ids.h"

namespace {

// Binds key chords to command numbers and gives the table out in two ways:
// RegisterShellAccelerators passes it on under IDR_ACCELERATORS, and MainAccelerators lends it to
// a caller. Both take the length from MainAcceleratorCount, so a new row needs no other edit. The
// table is constant and lives as long as the program, so a caller must not free the pointer.
constexpr BYTE kAlt = FVIRTKEY | FALT;
constexpr BYTE kCtrl = FVIRTKEY | FCONTROL;
constexpr BYTE kCtrlAlt = FVIRTKEY | FCONTROL | FALT;
constexpr BYTE kShift = FVIRTKEY | FSHIFT;

// Modifiers must match exactly, so P has three commands: Ctrl+P 40159, Alt+P 40050 and Ctrl+Alt+P
// 40134. Keys may also share a command, as Ctrl+A and Ctrl+F both send 40133.
const ACCEL kMainAccelerators[] = {
    {kAlt, VK_OEM_MINUS, 40019}, {kCtrl, 'A', 40133}, {kAlt, 'A', 40032},     {kCtrl, 'C', 40016},
    {kAlt, 'C', 40022},          {kCtrl, 'D', 40150}, {kAlt, 'D', 40041},     {kAlt, 'E', 40020},
    {kCtrl, 'F', 40133},         {kAlt, 'F', 40024},  {kAlt, 'G', 40086},     {kAlt, 'H', 40082},
    {kAlt, 'I', 40021},          {kAlt, 'K', 40028},  {kCtrl, 'L', 40006},    {kAlt, 'W', 40034},
    {kAlt, 'X', 40018},          {kAlt, 'Z', 40015},  {kAlt, 'M', 40040},     {kAlt, 'N', 40049},
    {kAlt, 'O', 40159},          {kCtrl, 'P', 40159}, {kAlt, 'P', 40050},     {kCtrlAlt, 'P', 40134},
    {kCtrl, 'Q', 40142},         {kCtrl, 'S', 40138}, {kAlt, 'S', 40003},     {kCtrlAlt, 'S', 40158},
    {kCtrl, 'T', 40139},         {kAlt, 'T', 40038},  {kAlt, 'U', 40085},     {kCtrl, 'V', 40017},
    {kAlt, 'V', 40075},          {kCtrl, 'X', 40027}, {kCtrl, 'Z', 40149},    {kAlt, VK_OEM_4, 40081},  // Alt+[
    {kCtrl, VK_INSERT, 40105},   {kShift, VK_INSERT, 40106},
};

}  // namespace

int MainAcceleratorCount() { return static_cast<int>(sizeof kMainAccelerators / sizeof kMainAccelerators[0]); }

void MainAccelerators(const ACCEL** table, int* count) {
  *table = kMainAccelerators;
  *count = MainAcceleratorCount();
}

void RegisterShellAccelerators() {
  RegisterAcceleratorResource(IDR_ACCELERATORS, kMainAccelerators, MainAcceleratorCount());
}
