/*
 * Brings the whole set of game tables into memory in one call. It works only through the loaders'
 * singletons: asking for an instance makes it exist, and making it reads its table, so the
 * function handles no file or row itself. A loader that already exists keeps what it has.
 */
#include "data/all_tables.h"

#include "data/copy_machine_loader.h"
#include "data/costume_loader.h"
#include "data/coupon_loader.h"
#include "data/dig_loader.h"
#include "data/dog_board_link_loader.h"
#include "data/dog_chat_loader.h"
#include "data/dog_loader.h"
#include "data/episode_loader.h"
#include "data/facebook_share_loader.h"
#include "data/food_loader.h"
#include "data/hotel_upgrade_loader.h"
#include "data/in_app_loader.h"
#include "data/mission_loader.h"
#include "data/notice_loader.h"
#include "data/quest_loader.h"
#include "data/sns_text_loader.h"
#include "data/star_loader.h"
#include "data/text_loader.h"
#include "data/unique_dog_loader.h"
#include "data/unique_dog_open_loader.h"
#include "data/unique_dog_skill_level_up_loader.h"
#include "data/unique_dog_skill_loader.h"
#include "data/unique_dog_take_condition_loader.h"
#include "data/upgrade_loader.h"

// The returned instances are dropped on purpose, since the calls matter only for the loading they
// cause. A new table needs its own line here, or it stays unread until its first use.
void loadAllTables() {
    CopyMachineLoader::getInstance();
    CostumeLoader::getInstance();
    CouponLoader::getInstance();
    DigLoader::getInstance();
    DogBoardLinkLoader::getInstance();
    DogChatLoader::getInstance();
    DogLoader::getInstance();
    EpisodeLoader::getInstance();
    FacebookShareLoader::getInstance();
    FoodLoader::getInstance();
    HotelUpgradeLoader::getInstance();
    InAppLoader::getInstance();
    MissionLoader::getInstance();
    NoticeLoader::getInstance();
    QuestLoader::getInstance();
    SnsTextLoader::getInstance();
    StarLoader::getInstance();
    // No header above bears this loader's name; its declaration arrives through one of the others.
    StrollUpgradeLoader::getInstance();
    TextLoader::getInstance();
    UniqueDogLoader::getInstance();
    UniqueDogOpenLoader::getInstance();
    UniqueDogSkillLevelUpLoader::getInstance();
    UniqueDogSkillLoader::getInstance();
    UniqueDogTakeConditionLoader::getInstance();
    UpgradeLoader::getInstance();
}
