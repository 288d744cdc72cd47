#pragma once

#include <cstdint>
#include <map>

#include "account/records.h"
#include "core/singleton.h"

/// The records that the server's replies have carried: one table for each record type, named after it and keyed by
/// `ID`, such as `account_user_post`. A record stays until one with the same ID replaces it or its table is cleared.
class AccountService : public Singleton<AccountService> {
public:
#define RECORD(name, Name, fields) std::map<std::int64_t, Soap::name> name;
#include "account/record_list.inc"
};
