#pragma once

#include "base/text.h"

// While debugEnabled, to the debugger output and to a UTF-8 file in the temporary folder.
namespace zavu {

void auxLog(const char* format, ...) ZAVU_PRINTF(1);    // zavu_aux.log
void user1Log(const char* format, ...) ZAVU_PRINTF(1);  // zavu_user1.log

}  // namespace zavu
