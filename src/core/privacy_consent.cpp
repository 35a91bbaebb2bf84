/*
 * Puts the privacy question to the player at scene start unless acceptance is stored or the
 * question is still open. Opening the policy page stores nothing, so a later start can ask again.
 */
#include "core/privacy_consent.h"

#include "core/stored_keys.h"
#include "platform/device/alerts.h"
#include "platform/device/links.h"
#include "platform/storage/preferences.h"

namespace qh {
namespace {

constexpr const char* kConsent = "VuzidoredoraConsent";
// Also serves to recognise the open alert in onStart, so both uses must share this exact text,
// final space included.
constexpr const char* kTitle = "WE VALUE YOUR PRIVACY ";

}  // namespace

void VuzidoredoraConsent::onStart() {
    // A scene that reopens while the player still reads the question asks it once, not twice.
    if (prefs().getInt(kConsent) != 0 || alerts().asking(kTitle)) return;
    // Neither button's callback refers to this component: the page address is copied in, so the
    // buttons still work after the scene has closed.
    alerts().show(
        {.title = kTitle,
         .message =
             "We do not sell personal information to third party vendors.\n\n"
             "Quillharbor runs on its own game engine, and counts which screens are opened with its own "
             "analytics service, to watch how well the app performs.\n\n"
             "More information can be found in our Privacy Policy.\n\n"
             "To continue playing,  you need to confirm that you have read and agree to our Privacy "
             "Policy. \n ",
         .positive = {"ACCEPT",
                      [] {
                          prefs().setInt(kConsent, 1);
                          prefs().setInt(key::kReadingOff, 1);
                      }},
         .neutral = {"PRIVACY POLICY", [page = privacyPage_] { links().openInApp(page); }}});
}

}  // namespace qh
