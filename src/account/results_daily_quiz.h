#pragma once

#include <string>

#include "platform/scene/component.h"

namespace qh::account {

/// A check of how a date and a number survive being joined into text and read back, written to the log
/// when its scene starts. It has no part in the results screens.
class ResultsDailyQuiz : public Component {
public:
    std::string dateText = "20190231";
    float number = 1000002;
    /// What was read back.
    float readBack = 0;

protected:
    void onStart() override;
};

}  // namespace qh::account
