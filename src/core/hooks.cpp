/*
 * Holds the one set of hooks, built with its defaults on first use.
 */
#include "core/hooks.h"

CoreHooks& coreHooks() {
    static CoreHooks hooks;
    return hooks;
}
