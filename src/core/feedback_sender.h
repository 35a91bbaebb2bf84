#pragma once

#include <string>

#include "platform/net/http.h"
#include "platform/scene/component.h"

namespace qh {

class TextInput;

/// The contact form: sends what the player typed, with the player id, to the feedback service.
class FeedbackSender : public Component {
public:
    /// The form's fields, in the order sent.
    static constexpr const char* kNameField = "entry.1479644366";
    static constexpr const char* kEmailField = "entry.1840115437";
    static constexpr const char* kPhoneField = "entry.1891078045";
    static constexpr const char* kPlatformField = "entry.1841696128";
    static constexpr const char* kProductField = "entry.1805238735";
    static constexpr const char* kPlayerIdField = "entry.285369444";

    explicit FeedbackSender(std::string endpoint) : BASE_URL(std::move(endpoint)) {}

    Handle<TextInput> username;
    Handle<TextInput> email;
    Handle<TextInput> phone;
    Handle<Node> feedbackPanel;
    /// What was taken from the fields at the last send.
    std::string Name;
    std::string Email;
    std::string Phone;
    const std::string BASE_URL;

    static FormFields form(const std::string& name, const std::string& mail, const std::string& phoneNumber,
                           const std::string& playerId);

    void openFeedbackPanel();
    void closeFeedbackPanel();
    void Send();

protected:
    void onStart() override;

private:
    /// The answer comes back on a later frame, and is dropped if the panel has gone.
    void Post(const std::string& name, const std::string& mail, const std::string& phoneNumber);
    void report(bool sent);
};

}  // namespace qh
