/*
 * Registers with the UI manager the commands that layouts can name and the request tied to opening
 * the post popup. A command gets its source object, scene and arguments in a
 * `CommandFunctionParameter`, and those here that need an object or a scene do nothing without it.
 * Both registering functions run once at the game's start, before the first scene is pushed.
 */
#include "account/flows.h"
#include "app/registries.h"
#include "platform/ads.h"
#include "ui/content_common.h"
#include "ui/ui_helper.h"
#include "ui/ui_manager.h"

namespace {

/// A command that draws a backdrop of the object's own size on it.
CommandFunction drawingBox(engine::Size (*draw)(engine::Node*, engine::Size)) {
    // The lambda keeps a copy of the function pointer, so the command stays usable after this
    // function has returned.
    return [draw](const CommandFunctionParameter& parameter) {
        if (VLUiObject* object = parameter.sourceObject) draw(object, object->getBoxSize());
    };
}

void createDogPopup(const CommandFunctionParameter& parameter) {
    VLUiObject* source = parameter.sourceObject;
    VLUiScene* scene = parameter.sourceScene;
    if (!source || !scene) return;

    VLUiObjectData data;
    data.position = source->getPosition();
    VLUiObject* popup = VLUiObject::create(scene, data);
    popup->refresh();
    // The popup joins the scene under `key1` before its content is made, and the same key is
    // passed on to the content.
    scene->addObjectChild(parameter.key1, popup);
    VLUiContentCommon::createDogPopup(scene, popup, source->getBoxSize(), parameter.key1, parameter.value1);
}

}  // namespace

void test_ui_command_functions::initializeCommandFunctions() {
    VLUiManager& manager = uiManager();
    manager.addCommandFunction("create_common_popup_box", drawingBox(UiHelper::createCommonPopupBox));
    manager.addCommandFunction("create_round_popup_box", drawingBox(UiHelper::createRoundPopupBox));
    manager.addCommandFunction(kExitGameCommand, [](const CommandFunctionParameter&) { endIgawEndSession(); });
    manager.addCommandFunction("create_dog_popup", createDogPopup);
}

void test_ui_begin_network_functions::initializeBeginNetworkFunctions() {
    uiManager().addSceneBeginNetworkFunction("scene_post_popup", PostFlowManager::getUserPostList);
}
