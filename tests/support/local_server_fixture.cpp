/*
 * Starts the local server with the ciphering keys of the game's own settings, so that both ends
 * agree, then links the game to the address it reports; `server` must therefore stay declared
 * before `link`.
 */
#include "support/local_server_fixture.h"

#include <gtest/gtest.h>

#include "account/flows.h"
#include "core/settings.h"
#include "engine/files.h"

LocalServerFixture::LocalServerFixture(std::chrono::milliseconds connectionDeadline)
    : server({.databasePath = engine::getWritablePath() + server::kDatabaseFileName,
              .requestKey = settings().requestKey,
              .replyKey = settings().replyKey,
              .connectionDeadline = connectionDeadline}),
      link(server.url()) {}

void LocalServerFixture::logIn() {
    EXPECT_EQ(link.run(AccountFlowManager::login).code, ResultCode::kSuccess);
}
