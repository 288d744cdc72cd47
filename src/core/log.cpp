/*
 * Hands each text to the engine's log under one fixed name.
 */
#include "core/log.h"

#include "engine/log.h"

void vell_util::printAndroidLog(const std::string& text) {
    engine::writeLog("ostravlibrary", text);
}
