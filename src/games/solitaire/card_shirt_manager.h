#pragma once

#include "platform/graphics/image.h"
#include "platform/graphics/text.h"

namespace qh::solitaire {

class CardLogic;

/// One choice in a picker: its picture, and a check mark while it is the chosen one. Its node's name is the
/// choice's name.
class VisualiseElement : public Component {
public:
    Handle<Image> VisualImage;
    Handle<Node> CheckMark;

    void ActivateCheckmark();
    void DeactivateCheckmark();

protected:
    void onUpdate() override;

private:
    float pulse_ = 0;
    bool chosen_ = false;
};

/// Applies and remembers the chosen card back and table background.
class CardShirtManager : public Component {
public:
    static constexpr const char* CURRENT_SHIRT = "CurrentShirt";
    static constexpr const char* CURRENT_BG = "CurrentBackGround";
    static constexpr const char* _animationActionTrigger = "Action";

    struct Settings {
        std::vector<std::string> Shirts;
        std::string DefaultShirtName;
        std::string DefaultBackGround;
    };

    explicit CardShirtManager(Settings settings) : settings_(std::move(settings)) {}

    static CardShirtManager* Instance;

    std::vector<Handle<VisualiseElement>> ShirtsImage;
    std::vector<Handle<VisualiseElement>> BackGroundImages;
    Handle<Image> GameBG;
    Handle<CardLogic> CLComponent;
    std::string ShirtName;
    std::string BackGroundName;
    Handle<Node> CurrentShirt;
    Handle<Node> CurrentBackGround;

    void SetShirtForCards(VisualiseElement& entry);
    void SetBackGround(VisualiseElement& entry);
    void SetSettings();

protected:
    void onCreate() override;
    void onStart() override;
    void onDestroy() override;

private:
    static void mark(const std::vector<Handle<VisualiseElement>>& entries, const std::string& name);
    static VisualiseElement* named(const std::vector<Handle<VisualiseElement>>& entries,
                                   const std::string& name);

    Settings settings_;
};

/// The first-play panel that says how to play.
class TutorialManagerSolitaire : public Component {
public:
    static constexpr const char* FIRST_PLAY = "FirstPlay";
    /// How long after the screen opens the panel comes up, once the table has been dealt.
    static constexpr float kShowDelay = 0.1f;

    Handle<Node> Tutorial;

    void CloseTutorial();
    static bool IsHasKey();

protected:
    /// The panel shows only while the player has never closed it.
    void onStart() override;
};

/// A text of praise for the win screen.
class CongratulationManager : public Component {
public:
    std::vector<std::string> CongratsArray;
    Handle<Text> CongratulationText;

    void CongratulationTextFill();
};

}  // namespace qh::solitaire
