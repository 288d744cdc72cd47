#include "core/version.h"

// Not in the header, so that switching the option recompiles this file alone.
bool isEnableCheat() {
#ifdef TESSEL_CONSOLE
    return true;
#else
    return false;
#endif
}
