#pragma once

#include <filesystem>
#include <mutex>
#include <string_view>

#include "server/database.h"
#include "server/form.h"
#include "server/reply.h"
#include "server/sessions.h"

namespace server {

/// The server without its wire: a form goes in, a reply comes out. Any thread may call it.
class GameService {
public:
    explicit GameService(const std::filesystem::path& databasePath);

    /// A call happens whole or not at all. Throws only `DatabaseError`.
    Reply answer(std::string_view formText);

private:
    Reply dispatch(const Form& form);

    std::mutex oneCallAtATime_;
    Database database_;
    Sessions sessions_;
};

}  // namespace server
