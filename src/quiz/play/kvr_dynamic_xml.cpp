/*
 * Fetches a question set and hands it to the quiz controller and the category. The
 * "GetXMLFromAddress" message starts `fetchSet`, a coroutine that picks the file, waits for
 * `request`, falls back to a copy on the device and passes the body to `read`. `request` leaves
 * its outcome in `response_`, `answered_` and `lastAddress_`, which the later steps read, so
 * requests have to run one at a time. When a step goes wrong, `fail` records it and, given an
 * error dialog, shows the reason and reopens the quiz.
 */
#include "quiz/play/kvr_dynamic_xml.h"

#include "core/scene_names.h"
#include "core/stored_keys.h"
#include "platform/base/log.h"
#include "platform/graphics/text.h"
#include "platform/net/network.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_manager.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/preferences.h"
#include "quiz/play/category.h"
#include "quiz/play/kvr_game_controller.h"
#include "quiz/rules/quiz_results.h"

namespace qh::quiz {

void KVRDynamicXML::onCreate() {
    listen("GetXMLFromAddress", [this](const std::any& type) {
        // The cast gives null unless the message carries a `std::string`; such a message counts as
        // "Online".
        const auto* name = std::any_cast<std::string>(&type);
        GetXMLFromAddress(name ? *name : "Online");
    });
}

void KVRDynamicXML::onStart() {
    if (!gameController) gameController = scene().findComponent<KVRGameController>();
    if (!category) category = node().get<Category>();
    Auth& auth = network().auth();
    // With a user already signed in, the stored player id is left as it is.
    if (auth.currentUser()) return;
    auth.signInAnonymously([](const SignInResult& result) {
        if (result.ok()) {
            log::info("Signed in as \"{}\" ({})", log::quoted(result.user.displayName),
                      log::quoted(result.user.id));
        } else {
            log::error("The sign-in failed: {}", log::quoted(result.error));
        }
    });
    if (const auto& user = auth.currentUser()) {
        QHUserIDnum = user->id;
        prefs().setString(key::kPlayerId, user->id);
    }
}

void KVRDynamicXML::GetRightXML() {
    const std::string& sceneName = scenes().activeName();
    // In other scenes, `CorrectXMLURL` keeps the value it was given, such as the one a chooser
    // lent.
    if (sceneName == scene_name::kDailyQuiz) {
        const int playing = prefs().getInt(key::kPlayingYesterday);
        if (playing == 0) CorrectXMLURL = prefs().getString(key::kToday);
        if (playing == 1) CorrectXMLURL = prefs().getString(key::kYesterday);
    } else if (sceneName == scene_name::kWeeklyQuiz) {
        CorrectXMLURL = "qhweekq";
    }
}

void KVRDynamicXML::GetXMLFromAddress(std::string type) {
    start(fetchSet(std::move(type)));
}

// The address is taken by value because a coroutine outlives the call that starts it, and a
// reference could dangle while it waits.
Task KVRDynamicXML::request(std::string address) {
    // Cleared before the request goes out: an answer that came during the call would otherwise be
    // wiped, and the wait would never end.
    answered_ = false;
    lastAddress_ = address;
    network().http().get(address, guarded([this](const HttpResponse& response) {
                             response_ = response;
                             answered_ = true;
                         }));
    const auto answered = [this] { return answered_; };
    co_await until(answered);
}

Task KVRDynamicXML::fetchSet(std::string type) {
    GetRightXML();
    // Without an address there is nothing to fetch, and this is not treated as a failure.
    if (xmlAddress.empty()) co_return;
    fetching_ = true;
    failed_ = false;
    const std::string file = CorrectXMLURL + ".xml";
    // Nothing is put between the two parts, so `xmlAddress` must bring its own separator. In the
    // weekly scene, "qhweekq.xml" is appended.
    std::string address = xmlAddress + file;
    if (type == "Local") address = "file:///" + address;
    co_await request(address);
    if (!response_.ok()) {
        const Fault fault = response_.tooLarge ? Fault::TooLarge : Fault::Unreachable;
        fail(response_.error, fault);
        // A copy kept on the device, should one ever have been put there. Without one, the player is still
        // told why the set itself did not come.
        const auto copy = "file:///" + (dataFolder().path() / (scenes().activeName() + file)).string();
        co_await request(copy);
        if (!response_.ok()) {
            // This second call rewrites the message, so the first reason is passed on: a set that
            // was too large is still reported as such when the copy is merely missing.
            fail(response_.error, response_.tooLarge ? Fault::TooLarge : fault);
            fetching_ = false;
            co_return;
        }
        // The first failure has already set the flag and shown the dialog, so a copy that arrives
        // takes both back.
        failed_ = false;
        if (xmlLoadErrorCanvas) xmlLoadErrorCanvas->hide();
    }
    // A set that cannot be read, or holds nothing to play, is as good as one that never came, except that
    // the player is not sent to check the connection.
    if (!read(response_.body)) fail("The question set holds no playable question", Fault::Unreadable);
    fetching_ = false;
}

void KVRDynamicXML::fail(const std::string& error, Fault fault) {
    log::info("The question set could not be {} from {}: {}", fault == Fault::Unreadable ? "read" : "fetched",
              log::quoted(lastAddress_), log::quoted(error));
    // Set before the dialog is looked for, so the failure is recorded even without one.
    failed_ = true;
    if (!xmlLoadErrorCanvas) return;
    if (auto* message = xmlLoadErrorCanvas->body().find("Message"); message && message->get<Text>()) {
        message->get<Text>()->text = [fault] {
            switch (fault) {
                case Fault::Unreadable:
                    return "Its questions could not be read. Try again later: the quiz stays open for you.";
                case Fault::TooLarge:
                    return "The question set is too large to be read. Try again later: the quiz stays open "
                           "for "
                           "you.";
                case Fault::Unreachable: break;
            }
            return "Check your connection and try again. The quiz stays open for you.";
        }();
    }
    xmlLoadErrorCanvas->show();
    reopenQuiz(prefs(), quizKindOf(scenes().activeName()), prefs().getInt(key::kPlayingYesterday));
}

bool KVRDynamicXML::read(const std::string& document) {
    if (gameController) {
        // A document that loads but leaves no questions is refused as well.
        if (!gameController->LoadXml(document, false) || gameController->questions().empty()) return false;
        questionsFromAddress = gameController->questions();
    }
    if (category) {
        const auto read = category->LoadXml(document, false);
        if (!read || read->empty()) return false;
        // The category reads the same document last, so its questions are the ones kept and sent
        // back to the controller.
        questionsFromAddress = *read;
        if (gameController) gameController->node().sendMessage("SetQuestions", questionsFromAddress);
    }
    return true;
}

}  // namespace qh::quiz
