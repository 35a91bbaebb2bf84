#include "core/feedback_sender.h"

#include "core/menu_animation.h"
#include "core/stored_keys.h"
#include "platform/audio/speech.h"
#include "platform/base/log.h"
#include "platform/device/alerts.h"
#include "platform/net/network.h"
#include "platform/scene/node.h"
#include "platform/storage/preferences.h"
#include "platform/ui/text_input.h"

namespace qh {

FormFields FeedbackSender::form(const std::string& name, const std::string& mail,
                                const std::string& phoneNumber, const std::string& playerId) {
    return {{kNameField, name},
            {kEmailField, mail},
            {kPhoneField, phoneNumber},
            {kPlatformField, "Android"},
            {kProductField, "Quillharbor"},
            {kPlayerIdField, playerId}};
}

void FeedbackSender::onStart() {
    // Nothing here listens for the notice; the engine only needs starting before the panel can stop it.
    speech().initialise(node(), "OnTTSInit");
}

void FeedbackSender::openFeedbackPanel() {
    if (speech().initialised() && speech().speaking()) speech().stop();
    feedbackPanel->setActive(true);
    if (auto* animation = feedbackPanel->get<MenuAnimation>()) animation->RunAnimation();
}

void FeedbackSender::closeFeedbackPanel() {
    feedbackPanel->setActive(false);
}

void FeedbackSender::Send() {
    Name = username->text();
    Email = email->text();
    Phone = phone->text();
    Post(Name, Email, Phone);
}

void FeedbackSender::Post(const std::string& name, const std::string& mail, const std::string& phoneNumber) {
    network().http().postForm(BASE_URL, form(name, mail, phoneNumber, prefs().getString(key::kPlayerId)),
                              guarded([this](const HttpResponse& response) {
                                  if (!response.ok()) log::warning("Feedback not sent: {}", response.error);
                                  report(response.ok());
                              }));
}

// The player is thanked only once the message has arrived; otherwise the panel stays, with what was typed.
void FeedbackSender::report(bool sent) {
    if (!sent) {
        alerts().show(
            {.title = "FEEDBACK STATUS", .message = "Your message could not be sent.  Please try again."});
        return;
    }
    // The server built into the app keeps the message in this device's own store, and sends it nowhere.
    alerts().show({.title = "FEEDBACK STATUS",
                   .message = network().embedded() ? "Your message is saved on this device.  Thank you."
                                                   : "Your message has been sent.  Thank you.",
                   .positive = {"OK", guarded([this] { closeFeedbackPanel(); })}});
}

}  // namespace qh
