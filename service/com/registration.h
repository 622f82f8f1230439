#pragma once

#include <windows.h>

// The text service's entries in the registry, each in the calling process's own view of it.
namespace zavu {

HRESULT registerServer();
void unregisterServer();

// The per-user keys are missing for every user but the one who installed the library, so they are
// written again whenever the text service is asked for.
HRESULT enableProfileForUser();
void writeUserProfileKeys();

}  // namespace zavu
