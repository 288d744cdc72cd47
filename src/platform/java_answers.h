#pragma once

#include "engine/main_thread.h"

/// Hands an answer of the Java side, from any thread, to a function of the bridges on the main thread.
void answerOnMainThread(auto receiver, auto... result) {
    engine::runOnMainThread([=] { receiver(result...); });
}

/// The same for a method of a manager, which is looked up, or made, on the main thread too.
template <typename Manager>
void answerManager(auto method, auto... result) {
    engine::runOnMainThread([=] { (Manager::getInstance()->*method)(result...); });
}
