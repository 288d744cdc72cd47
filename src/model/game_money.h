#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "core/property.h"
#include "core/singleton.h"
#include "model/money_ids.h"

/// One kind of money: its balance and its limits.
class GameMoney {
public:
    static constexpr std::int64_t kNoMaximum = 999'999'999'999'999'999;

    PROPERTY(std::int64_t, CurrentValue);
    PROPERTY(std::int64_t, MaxValue, kNoMaximum);
    PROPERTY(std::int64_t, Cooltime);  ///< Milliseconds after a spend in which it cannot be spent again.
    PROPERTY(std::int64_t, RechargeTime);
    PROPERTY(std::int64_t, RegenMinValue);
    PROPERTY(std::int64_t, RegenMaxValue);
    PROPERTY(std::string, SharedKey);      ///< Moneys of one key share a maximum; empty for none.
    PROPERTY(std::int64_t, LastUsedTime);  ///< Milliseconds on the device's clock, not the server's.

    bool isCooltime() const;
};

/// Keeps every balance. It neither saves nor logs: the caller does both after a change.
/// Naming an id creates its record, with a balance of 0, except where noted.
class GameMoneyController : public Singleton<GameMoneyController> {
public:
    using Id = const std::string&;

    GameMoneyController();

    /// Drops every record, the pools included.
    void initalize() { gameMoneyList_.clear(); }

    /// Earns, up to the money's maximum and its pool's, and feeds the quest. False for an amount below 1.
    bool addGameMoney(Id id, std::int64_t amount);

    /// False for an empty id, an amount below 1, a short balance or a running cool time; `reason` gains which.
    bool checkGameMoneyUse(Id id, std::int64_t amount, std::string& reason);
    bool checkGameMoneyUse(Id id, std::int64_t amount);

    /// Spends if the check allows it, and feeds the quest and the unique dogs' unlock counters.
    bool useGameMoney(Id id, std::int64_t amount);

    /// `useGameMoney`, then adds the amount to the total spent, which bones, poop and foot prints have.
    bool useGameMoneyWithTotal(Id id, std::int64_t amount);

    /// Sets the balance past all limits, and tells the UI the difference.
    void setCurrentValue(Id id, std::int64_t value);
    void setCurrentToMaxValue(Id id);

    const std::shared_ptr<GameMoney>& getGameMoney(Id id);

    /// These two create no record.
    bool isExist(Id id) const { return gameMoneyList_.contains(id); }
    bool isCooltime(Id id) const;

    std::int64_t getCurrentValue(Id id) { return getGameMoney(id)->getCurrentValue(); }
    std::int64_t getMaxValue(Id id) { return getGameMoney(id)->getMaxValue(); }
    std::int64_t getCooltime(Id id) { return getGameMoney(id)->getCooltime(); }
    std::int64_t getRechargeTime(Id id) { return getGameMoney(id)->getRechargeTime(); }
    std::int64_t getRegenMinValue(Id id) { return getGameMoney(id)->getRegenMinValue(); }
    std::int64_t getRegenMaxValue(Id id) { return getGameMoney(id)->getRegenMaxValue(); }
    std::int64_t getLastUsedTime(Id id) { return getGameMoney(id)->getLastUsedTime(); }

    void setMaxValue(Id id, std::int64_t value) { getGameMoney(id)->setMaxValue(value); }
    void setCooltime(Id id, std::int64_t value) { getGameMoney(id)->setCooltime(value); }
    void setRechargeTime(Id id, std::int64_t value) { getGameMoney(id)->setRechargeTime(value); }
    void setRegenMinValue(Id id, std::int64_t value) { getGameMoney(id)->setRegenMinValue(value); }
    void setRegenMaxValue(Id id, std::int64_t value) { getGameMoney(id)->setRegenMaxValue(value); }
    void setLastUsedTime(Id id, std::int64_t value) { getGameMoney(id)->setLastUsedTime(value); }
    void setSharedKey(Id id, const std::string& key) { getGameMoney(id)->setSharedKey(key); }

    /// A pool's maximum is that of its first member, its balance the sum of all; both 0 without a member.
    std::int64_t getSharedKeyMaxValue(const std::string& key) const;
    std::int64_t getSharedKeyCurrentValue(const std::string& key) const;

    /// The picture's name, without its extension.
    static std::string getGameMoneyImagePath(Id id) { return "gamemoney/" + id; }

    /// Runs the one-second tick, on which no money recharges so far.
    void updateGameMoney(float dt);

private:
    std::int64_t roomInPool(const std::string& key) const;

    float updateTime_ = 0;
    std::map<std::string, std::shared_ptr<GameMoney>> gameMoneyList_;
};
