#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "core/singleton.h"
#include "model/dog.h"
#include "progress/save_data_type.h"

/// What the copy machine redraws while the hotel is on screen.
class HotelView {
public:
    virtual void drawDog(const std::shared_ptr<Dog>& dog) = 0;
    virtual void removeDog(DogId id) = 0;
    virtual void redrawTopMoney() = 0;
    virtual void redrawSelectDogCount(const std::string& keycode) = 0;

protected:
    ~HotelView() = default;
};

/// The rules' only way up to files, screens and the server. Each hook is harmless until `app/` connects it.
struct RuleHooks : Singleton<RuleHooks> {
    RuleHooks();

    std::function<void(SaveDataType)> save;
    std::function<void(SaveDataType)> load;

    /// A balance was spent from (by a positive amount) or set (by the difference).
    std::function<void(const std::string& moneyId, std::int64_t amount)> moneyModified;

    /// Null while the hotel is not open.
    std::function<HotelView*()> findHotelView;

    /// 0 without an account.
    std::function<std::int64_t()> userId;
    std::function<std::string()> clientVersionName;

    /// Must call `done` exactly once.
    std::function<void(const std::string& json, std::function<void(bool accepted)> done)> sendClientLog;
    std::function<void(const std::string& reason, bool isUse, const std::string& moneyId, std::int64_t amount)>
        sendMoneyLog;
};
