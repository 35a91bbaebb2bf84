#pragma once

#include <functional>
#include <string>

namespace qh {

class Transport;

/// Named events. Nothing leaves the device until collection is switched on.
class Analytics {
public:
    Analytics(Transport& transport, std::string url) : transport_(transport), url_(std::move(url)) {}

    void setCollectionEnabled(bool enabled) { collecting_ = enabled; }
    bool collectionEnabled() const { return collecting_; }
    void log(const std::string& event);

    /// Sees every event as it is logged, whether or not it is collected.
    std::function<void(const std::string&)> onLogged;

private:
    Transport& transport_;
    std::string url_;
    bool collecting_ = false;
};

}  // namespace qh
