#pragma once

#include <string>

// The photo album and the social networks, as folders of the writable directory. Nothing is ever overwritten.
namespace desktop {

/// What the player shares. Each part may be empty.
struct Post {
    std::string text;
    std::string picturePath;
    std::string address;
};

/// Writes the post into a new folder such as "outbox/2030-01-02_03-04-05_Weibo". False when any part fails.
bool writeToOutbox(const std::string& network, const Post& post);

/// Copies the picture to a new file such as "album/NAME/2030-01-02_03-04-05.png".
bool copyToAlbum(const std::string& picturePath, const std::string& albumName);

}  // namespace desktop
