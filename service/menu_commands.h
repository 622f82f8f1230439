#pragma once

#include "service/zavu_tip.h"

namespace zavu {

// Shows the main menu and carries out the command that the user chooses.
void runMainMenu(ZAVUTip& tip, POINT screenPoint);
void onStatusButton(ZAVUTip& tip, StatusButton button);

}  // namespace zavu
