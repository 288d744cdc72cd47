#pragma once

#include <gtest/gtest.h>

#include "core/singleton.h"
#include "support/scripted_server.h"
#include "support/server_link.h"
#include "support/temp_game_dirs.h"

/// A fresh game, linked to a server that answers as the test says.
class ScriptedServerTest : public testing::Test {
protected:
    void TearDown() override { destroyAllSingletons(); }

    void reply(const std::string& json) { server.queue(ScriptedServer::sealed(json)); }

    TempGameDirs dirs{TempGameDirs::Assets::Empty};
    ScriptedServer server;
    ServerLink link{server.url()};
};
