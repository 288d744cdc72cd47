#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/sdk/overlay.h"

/// The game services' screen: up to five achievements or scores. A tap or the back key closes it.
class RecordSheet : public Overlay {
public:
    struct Row {
        std::string title;
        std::string value;
        bool isEarned = false;
    };

    RecordSheet(const std::string& title, const std::vector<Row>& rows, std::function<void()> onClosed);

private:
    void onDismissRequested() override;
    void addRow(const Row& row, float y);

    std::function<void()> onClosed_;
};
