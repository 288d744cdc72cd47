#pragma once

#include <cstdint>
#include <string>

#include "core/property.h"
#include "core/singleton.h"
#include "data/kinds.h"
#include "progress/progress_gauge.h"

struct UserQuestData {
    std::string keycode;  ///< Empty when there is no quest.
    QuestType type{};
    int level = 0;  ///< The dog level from which it is offered; a quest for new dogs counts those of this level.
    ProgressGauge gauge;
};

/// The player's one quest: offered, then active, then complete or given up. Times are seconds. Callers save.
class QuestProgress : public Singleton<QuestProgress> {
public:
    void initalize();

    PROPERTY(UserQuestData, CurrentQuest);  ///< Copy it before a call that ends the quest.
    PROPERTY(bool, QuestActive);            ///< Accepted; only then does it count.
    PROPERTY(float, QuestCoolTime);         ///< Left until a new quest, after giving one up.
    PROPERTY(float, QuestAdCoolTime);       ///< Left until a video may cut that short again.
    PROPERTY(bool, AdView);                 ///< The video boost is used up for this quest.
    PROPERTY(int, TotalClearQuest);

    /// Draws a quest that suits the player's top dog level, unless there is one already.
    void setQuest();

    /// Restores a saved quest. One that the table no longer holds is given up.
    void setQuestBySaveData(const UserQuestData& quest);

    /// Counts an event toward the active quest, if it is of that type, up to its goal.
    void addQuestValue(QuestType type, std::int64_t amount);

    bool checkCurrentQuestComplete() const;
    void giveUpQuest();
    void addTotalClearQuest();

    /// The full lengths of the two cool times.
    static float getCoolTime() { return 3600; }
    static float getAdCoolTime() { return 600; }

    void setCoolTime() { setQuestCoolTime(getCoolTime()); }
    void setCoolTime(std::int64_t seconds) { setQuestCoolTime(static_cast<float>(seconds)); }
    void setAdCoolTime() { setQuestAdCoolTime(getAdCoolTime()); }

private:
    bool isRunning() const { return getQuestActive() && !getCurrentQuest().keycode.empty(); }
};
