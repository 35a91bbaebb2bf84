#pragma once

#include <functional>

#include "kit/dialog.h"
#include "platform/net/http.h"
#include "quiz/questions/question.h"

namespace qh::quiz {

using kit::Dialog;

class Category;
class KVRGameController;

/// Fetches the question set of a quiz scene and hands it to the controller, or to a category.
class KVRDynamicXML : public Component {
public:
    enum class AddressType { Online = 0, Local = 1 };

    AddressType addressType = AddressType::Online;
    /// The set's address is this followed directly by the set name and ".xml".
    std::string xmlAddress;
    float xmlLoadTimeout = 1;
    /// The set name, chosen from the stored dates in the news quiz scenes.
    std::string CorrectXMLURL;
    Handle<KVRGameController> gameController;
    Handle<Category> category;
    Handle<Dialog> xmlLoadErrorCanvas;

    static inline std::string QHUserIDnum;
    static inline std::vector<Question> questionsFromAddress;

    /// `type` is "Online" or "Local".
    void GetXMLFromAddress(std::string type);
    void GetRightXML();
    static const char* nameOf(AddressType type) { return type == AddressType::Local ? "Local" : "Online"; }

    /// From the request until the set has been read or given up.
    bool fetching() const { return fetching_; }
    bool failed() const { return failed_; }
    const std::string& lastAddress() const { return lastAddress_; }

protected:
    void onCreate() override;
    void onStart() override;

private:
    Task fetchSet(std::string type);
    Task request(std::string address);
    enum class Fault { Unreachable, Unreadable, TooLarge };
    void fail(const std::string& error, Fault fault = Fault::Unreachable);
    bool read(const std::string& document);

    bool fetching_ = false;
    bool failed_ = false;
    bool answered_ = false;
    HttpResponse response_;
    std::string lastAddress_;
};

}  // namespace qh::quiz
