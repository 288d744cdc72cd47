#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/date_time.h"
#include "scenes/shared/banner_scene.h"

class VLUiSceneBase;
class VLUiSceneOption;

/// The post box: the gifts that the server holds for the player. It opens only once their list has arrived, and its
/// opener names itself right after the push. What the server has handed over is paid and saved as it arrives, even if
/// the box is gone by then.
class VLUiScenePost : public VLUiSceneBanner {
public:
    static constexpr char kKeycode[] = "scene_post_popup";

    struct PostData {
        std::int64_t id = 0;
        std::string rewardId;  ///< A money or a costume piece.
        std::int64_t rewardAmount = 0;
        bool received = false;
        std::string title;
        bool expires = false;
        vell_util::DateTime expiry;

        bool hasReward() const;
    };

    bool initialize() override;
    void initializeByNetwork() override { createList(); }
    void update(float dt) override;

    /// These two openers show a red dot for waiting posts, which the box keeps up to date.
    void setBaseParent(VLUiSceneBase* field);
    void setParent(VLUiSceneOption* options);
    void setEtcParent(VLUiScene*) { redrawOpener_ = {}; }

private:
    // post_box.cpp: the list.
    void createReceiveAllButton();
    void createList();
    void redrawList();
    void drawRows(const std::vector<PostData>& posts);
    void redrawDetail(UiRef row, const PostData& post);

    // post_box_receiving.cpp
    void receive(const PostData& post);
    void receiveAll();
    void receiveNextPost();
    void markFirstQueuedReceived();
    void showReceiveAllResult(bool tookEveryPost);

    UiRef effectParent_;
    std::function<void()> redrawOpener_;
    /// The posts with a row: at most `maxPostRows`.
    std::map<std::int64_t, PostData> posts_;
    std::vector<std::int64_t> receivedIds_;  ///< Received one at a time, and still listed.
    std::deque<std::int64_t> receiveQueue_;  ///< What the last receive-all run has not received.
};
