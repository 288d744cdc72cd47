/*
 * Turns a network reply into a flow result for a callback, skipping an empty one.
 */
#include "account/flow_result.h"

void runFlowCallbackWithNetworkCallbackParameter(const FlowCallback& callback,
                                                 const NetworkCallbackParameter& parameter) {
    if (callback) callback({parameter.result, parameter.exceptionText});
}
