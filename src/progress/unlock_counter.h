#pragma once

/// The events that are counted toward unique dogs; number n unlocks "unique_dog_type<n>".
enum class UnlockCounter {
    StrollStarted = 2,
    DigFinished = 3,
    BonesSpent = 4,
    PhotoSaved = 5,
    PoopSpent = 6,
    AdNetworkPicked = 8,
    GiftBoxOpened = 9,
    CopyCollected = 11,
    CartoonShared = 12,
    TinsSpent = 13,
    CopyAdWatched = 15,
    Dog19Selected = 19,
    DogsMerged = 20,
    StrollBoxOpened = 22,
    FootPrintsSpent = 24,
    SharedToNetwork = 26,
    Howled = 27,
    PostReceived = 31,
};
