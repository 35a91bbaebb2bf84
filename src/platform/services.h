#pragma once

// The services of the running engine, for use on its thread. Include the header of each one you call.
namespace qh {

class Alerts;
class Audio;
class Clock;
class DataFolder;
class Device;
class FrameCapture;
class Input;
class Links;
class Notifications;
class Physics;
class Preferences;
class Random;
class RatePrompt;
class Resources;
class SceneManager;
class Speech;
class Typesetter;
class UiRouter;

Alerts& alerts();
Clock& appClock();
Audio& audio();
Random& chance();
RatePrompt& ratePrompt();
DataFolder& dataFolder();
Device& device();
FrameCapture& frameCapture();
Input& input();
Links& links();
Notifications& notifications();
Physics& physics();
Preferences& prefs();
Resources& resources();
SceneManager& scenes();
Speech& speech();
Typesetter& typesetter();
UiRouter& ui();

}  // namespace qh
