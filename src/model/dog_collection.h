#pragma once

#include <deque>
#include <string>

#include "core/singleton.h"

/// One entry of the collection book.
struct DogCollect {
    std::string keycode;
    int count = 0;        ///< How often it was bought in the shop.
    bool isView = false;  ///< The player has seen its card.
};

/// The book of every kind of dog and every unique dog ("UDog") that the player has owned, in the order they came.
/// A keycode that the book lacks reads as 0 or false, and only the `regist` operations add one. Callers save.
class DogCollection : public Singleton<DogCollection> {
public:
    using List = std::deque<DogCollect>;

    const List& getDogCollection() const { return dogCollection_; }
    const List& getUDogCollection() const { return uDogCollection_; }

    void registDog(const std::string& keycode);
    void registUDog(const std::string& keycode);
    void registDogWithAchievement(const std::string& keycode) { registDog(keycode); }

    /// Register, and set the entry's count.
    void registDog(const std::string& keycode, int count);
    void registUDog(const std::string& keycode, int count);

    bool isCollectDog(const std::string& keycode) const;
    bool isCollectUDog(const std::string& keycode) const;

    bool getIsView(const std::string& keycode) const;
    bool getUDogIsView(const std::string& keycode) const;
    void setIsView(const std::string& keycode, bool isView);
    void setUDogIsView(const std::string& keycode, bool isView);

    int getStoreBuyCount(const std::string& keycode) const;
    void addStoreCount(const std::string& keycode);

    /// The highest level in the book; 0 when it is empty.
    int getMaxCollectDogLevel() const;

    void clearList() { dogCollection_.clear(); }
    void clearUDogList() { uDogCollection_.clear(); }

private:
    List dogCollection_;
    List uDogCollection_;
};
