/*
 * Sends pictures to Instagram through the Java side, from a file or by a link. Both ways use the
 * one request share_, so a call made while either is waiting gets Busy.
 */
#include "core/java_side.h"
#include "engine/files.h"
#include "platform/java_classes.h"
#include "platform/social.h"

using java_class::kInstagram;

bool InstagramManager::canOpenInstagram() const {
    return callJniBoolMethod(kInstagram, "canOpenInstagram");
}

void InstagramManager::sendInstagramPhoto(const std::string& fileName, const std::string& text,
                                          ShareCallback callback) {
    if (share_.begin(std::move(callback), ShareResult::Busy)) {
        // The file is looked for in the writable folder.
        callJniVoidMethod(kInstagram, "sendInstagramPhoto", engine::getWritablePath() + fileName, text);
    }
}

void InstagramManager::sendInstagramPhotoUrl(const std::string& pictureUrl, ShareCallback callback) {
    if (share_.begin(std::move(callback), ShareResult::Busy)) {
        callJniVoidMethod(kInstagram, "sendInstagramPhotoUrl", pictureUrl);
    }
}
