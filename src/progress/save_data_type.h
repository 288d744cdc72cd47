#pragma once

/// The kinds of player data, one save file each. A backup's number is that of its kind plus 100.
enum class SaveDataType {
    None = 0,
    Configuration = 1,
    GameMoney,
    Dog,
    DogCollection,
    Upgrade,
    Mission,
    SocialAchievement,
    Episode,
    Upgrade2,  ///< The stroll's upgrades.
    Stroll,    ///< The costumes.
    Hotel,
    SharePhoto,
    CopyMachine,
    Gaevolution,  ///< The unique dogs.
    Quest,
    Terms,

    BackupConfiguration = 101,
    BackupGameMoney,
    BackupDog,
    BackupDogCollection,
    BackupUpgrade,
    BackupMission,
    BackupSocialAchievement,
    BackupEpisode,
    BackupUpgrade2,
    BackupStroll,

    Integration = 999,  ///< Kinds 1 to 15 in one text, as the server keeps them.
};
