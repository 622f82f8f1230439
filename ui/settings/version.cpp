#include "ui/settings/version.h"

namespace zavu {

// The build defines the text for this file alone, so that a new date recompiles nothing else.
std::string versionText() {
    return ZAVU_VERSION_TEXT;
}

}  // namespace zavu
